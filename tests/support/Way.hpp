#pragma once

#include "core/Prelude.hpp"
#include "engine/physics/Physics.hpp"

#include <deque>
#include <functional>
#include <optional>

namespace Deepcall::Testing {

/// Where a walk is to end. Its points are places for the middle of the leader's body, in the world.
struct Goal {
    /// What the search heads for.
    Vec2 point;
    std::function<bool(Vec2)> isMet;
    /// Stairs are walked round, but for those at `point` when this is set.
    bool takesStairs = false;

    /// The nearest that a way comes to the point.
    static Goal At(Vec2 point, bool takes_stairs = false);
};

using Way = std::deque<Vec2>;

/// A short way in steps of half a cell, never empty; none when the goal cannot be reached.
std::optional<Way> FindWay(Vec2 from, const Goal& goal, LayerMask obstacles);

} // namespace Deepcall::Testing
