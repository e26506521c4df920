#pragma once

#include "ui/kit/SelectionCursor.hpp"

namespace Deepcall {

/// A cursor that marks one cell of the map, and stays on it when the camera moves.
class CellCursor : public SelectionCursor {
public:
    Ref<Image> pFill; ///< A veil over the cell, so that the tint shows beside the finger.

    /// Pops in unless it is already shown.
    void ShowAt(Vec2 cell_);
    void SetTint(Color color_);

    void LateUpdate() override;

private:
    Vec2 mCell{};
};

} // namespace Deepcall
