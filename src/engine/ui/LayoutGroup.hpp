#pragma once

#include "engine/ui/RectTransform.hpp"

namespace Engine {

/// What a child asks of the layout that it lies in.
class LayoutElement : public Component {
public:
    /// A negative side stands for the rectangle's own.
    Vec2 pPreferredSize{-1, -1};
    /// Its share of the room that is left over along a row or column.
    Vec2 pFlexibleSize;
};

/// Arranges the active children of its object from the top left, late in every frame.
class LayoutGroup : public Component {
public:
    enum class Kind { Row, Column, Grid };

    explicit LayoutGroup(Kind kind = Kind::Column, Vec2 spacing = {}) : pKind(kind), pSpacing(spacing) {}

    Kind pKind;
    Vec2 pSpacing;
    Margins pPadding;
    /// Where the children sit when there is room to spare: one of `Anchor`.
    Vec2 pAlign = Anchor::TopLeft;
    /// Of a grid, which has as many columns as fit.
    Vec2 pCellSize{64, 64};
    /// Fills the rows of a grid from the right.
    bool pFromRight = false;
    /// Makes the own rectangle as wide as a row, or as high as a column or grid.
    bool pFitToChildren = false;

    /// Arranges now, also while hidden.
    void Rebuild();

    void LateUpdate() override { Rebuild(); }

private:
    void arrangeLine(const std::vector<RectTransform*>& children, int axis);
    void arrangeGrid(const std::vector<RectTransform*>& children);
    Rect innerArea() const;
    /// Sizes the own rectangle for children of that length, if it is to, and answers the inner area.
    Rect fit(int axis, float length);
};

} // namespace Engine
