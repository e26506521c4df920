#pragma once

#include "support/Game.hpp"

#include "creatures/heroes/Hero.hpp"

#include <optional>

namespace Deepcall::Testing {

/// The first of the four facings, as a unit vector, that passes the test.
std::optional<Vec2> FindFacing(auto test) {
    for (const Vec2& facing : {Vec2{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
        if (test(facing))
            return facing;
    }
    return std::nullopt;
}

inline float DistanceTo(const Component& thing) {
    return Distance(Game::Leader().GetFootPos(), thing.Object().Position());
}

/// The one nearest to the leader of those that pass the test, or none.
template <class T>
T* FindNearest(const std::vector<Ref<T>>& things, auto test) {
    T* nearest = nullptr;
    for (T* thing : things) {
        if (std::invoke(test, *thing) && (!nearest || DistanceTo(*thing) < DistanceTo(*nearest)))
            nearest = thing;
    }
    return nearest;
}

} // namespace Deepcall::Testing
