#pragma once

#include <cstdint>
#include <span>

namespace Deepcall {

/// The step that a button takes every frame once it has been held for that long.
struct HoldPace {
    float afterSeconds;
    std::int64_t step;
};

/// `paces_` runs from the longest hold down; before the shortest there is no step.
std::int64_t StepAfter(float seconds_, std::span<const HoldPace> paces_);

/// The state of a stepper's pair of buttons: which is held, and for how long.
class HoldRepeater {
public:
    static constexpr int Up = 1;
    static constexpr int Down = -1;

    void Press(int direction_) {
        mDirection = direction_;
        mPushTime = 0;
    }

    void Release(int direction_) {
        if (mDirection == direction_)
            mDirection = 0;
    }

    /// Call once a frame. The step due now: one a frame after a second of holding, else 0. Negative is down.
    std::int64_t Step();
    /// As `Step`, but the step grows the longer the button is held, up to a hundred.
    std::int64_t AcceleratingStep();

private:
    int mDirection = 0;
    float mPushTime = 0;
};

} // namespace Deepcall
