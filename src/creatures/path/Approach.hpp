#pragma once

#include "creatures/path/Ports.hpp"

#include <optional>

namespace Deepcall {

class Creature;

/// The four ways in which one living creature can stand beside another, as things are in this frame.
class Approach {
public:
    Approach(const Creature& follower_, const Creature& target_, float gap_);

    /// Draws each port toward the target, half a cell at a time, until no wall lies between the two.
    void PullPortsClearOfWalls();

    const Ports& GetPorts() const { return mPorts; }
    /// From the follower's centre to the port before any pulling; very far for a port in a wall.
    float GetDistance(Defines::Direction side_) const { return mDistances[side_]; }
    Defines::Direction GetNearestSide() const;
    /// After the pulling: the side with the fewest monsters about and then the most room. None when all are walled in.
    std::optional<Defines::Direction> GetLeastCrowdedSide() const;

private:
    float getTouchingDistance(Defines::Direction side_) const;

    Vec2 mSize;
    Vec2 mTargetCenter;
    Vec2 mTargetSize;
    float mGap;
    Ports mPorts;
    PerSide<float> mDistances;
    PerSide<float> mClearances; ///< What is left of the gap; none left means walled in.
};

} // namespace Deepcall
