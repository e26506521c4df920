#pragma once

#include "ui/kit/SelectionCursor.hpp"

namespace Deepcall {

/// A cursor that marks one cell of the map, and stays on it when the camera moves.
class CellCursor : public SelectionCursor {
public:
    /// Pops in unless it is already shown.
    void ShowAt(Vec2 cell_);
    /// Leaves the alpha to the animation.
    void SetTint(Color color_) { pImage->pColor = color_.WithAlpha(pImage->pColor.a); }

    void LateUpdate() override;

private:
    Vec2 mCell{};
};

} // namespace Deepcall
