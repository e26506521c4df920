#pragma once

#include "engine/tween/Tween.hpp"
#include "ui/kit/Controls.hpp"

namespace Deepcall {

/// The frame round what is selected: it pops in and then pulses.
class SelectionCursor : public Component {
public:
    struct Style {
        float pop;
        float pulse;
    };
    static constexpr Style ForCells{1.4f, 1.1f};
    static constexpr Style ForLines{1.2f, 1.05f};

    Ref<Image> pImage;
    Style pStyle = ForCells;

    /// Shows it at a position of its parent, above its siblings.
    void MoveTo(Vec2 position_);
    void Hide();

private:
    /// A wide cursor grows by no more pixels sideways than upward, or its ends would leave the list.
    Vec2 scaleFor(float scale_) const;
    void pulse();

    Tween mCursorSeq;
};

} // namespace Deepcall
