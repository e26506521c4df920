#include "ui/kit/HoldRepeater.hpp"

#include "engine/scene/Time.hpp"

#include <array>

namespace Deepcall {
namespace {

// Longest hold first, because StepAfter takes the first match; with the shortest first, every hold
// would stop at step 1.
constexpr std::array Paces{HoldPace{12, 100}, HoldPace{4, 10}, HoldPace{3, 5}, HoldPace{2, 2}, HoldPace{1, 1}};

} // namespace

std::int64_t StepAfter(float seconds_, std::span<const HoldPace> paces_) {
    for (const HoldPace& pace : paces_) {
        if (seconds_ > pace.afterSeconds)
            return pace.step;
    }
    return 0;
}

std::int64_t HoldRepeater::Step() {
    return AcceleratingStep() == 0 ? 0 : mDirection;
}

// Advances the clock, also when called through Step, so call one of the two per frame. Down held
// for 3.5 seconds gives -5.
std::int64_t HoldRepeater::AcceleratingStep() {
    mPushTime += Engine::Time::Delta();
    return StepAfter(mPushTime, Paces) * mDirection;
}

} // namespace Deepcall
