#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tween.hpp"

namespace Deepcall {

/// A frame on a canvas that marks one cell of the map, and stays on it when the camera moves. It sits on an `Image`.
class CellCursor : public Component {
public:
    /// Pops in unless it is already shown.
    void ShowAt(Vec2 cell_);
    void Hide() { Object().SetActive(false); }
    /// Leaves the alpha to the animation.
    void SetTint(Color color_);

    void LateUpdate() override;
    void OnDisable() override { mCursorSeq.Kill(); }

private:
    void popIn();

    Vec2 mCell{};
    Tween mCursorSeq;
};

} // namespace Deepcall
