#include "ui/kit/HoldRepeater.hpp"

#include "engine/scene/Time.hpp"

#include <array>

namespace Deepcall {
namespace {

struct Pace {
    float afterSeconds;
    std::int64_t step;
};

constexpr std::array Paces{Pace{12, 100}, Pace{4, 10}, Pace{3, 5}, Pace{2, 2}, Pace{1, 1}};

} // namespace

std::int64_t HoldRepeater::Step() {
    return AcceleratingStep() == 0 ? 0 : mDirection;
}

std::int64_t HoldRepeater::AcceleratingStep() {
    mPushTime += Engine::Time::Delta();
    for (const Pace& pace : Paces) {
        if (mPushTime > pace.afterSeconds)
            return pace.step * mDirection;
    }
    return 0;
}

} // namespace Deepcall
