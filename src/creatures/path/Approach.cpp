/*
 * Weighs the four places beside a target by distance, walls and crowding. The constructor fixes
 * the ports and the distances to them; pulling then moves the ports and records how much gap each
 * side keeps. The crowd choice reads those clearances, so the pulling has to come first: without
 * it they are all zero and every side counts as walled in.
 */
#include "creatures/path/Approach.hpp"

#include "core/DirectorMain.hpp"
#include "core/Layers.hpp"
#include "core/services/AppUtility.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Enemy.hpp"

namespace Deepcall {
namespace {

using Defines::Direction;

constexpr float InWallDistance = 1000;
constexpr float PullStep = 0.5f;
constexpr float CrowdRadius = 5;
constexpr int WalledInCrowd = 1000;

} // namespace

Approach::Approach(const Creature& follower_, const Creature& target_, float gap_)
    : mSize(follower_.GetBodySize()), mTargetCenter(target_.GetCenterPos()), mTargetSize(target_.GetBodySize()),
      mGap(gap_), mPorts(PortsAround(mTargetCenter, mTargetSize, mSize, gap_)) {
    const Vec2 center = follower_.GetCenterPos();
    for (const Direction side : Sides) {
        // A port in a wall stays in the running with a huge distance, so it wins only when no
        // nearer side is left.
        const bool inWall = AppUtility::CheckCollide2D(mPorts[side], mSize, Mask::Wall) != nullptr;
        mDistances[side] = inWall ? InWallDistance : Distance(center, mPorts[side]);
    }
}

void Approach::PullPortsClearOfWalls() {
    for (const Direction side : Sides) {
        const Vec2 outward = AppUtility::GetDirectionVector(side);
        float& gap = mClearances[side] = mGap;
        // Sweeps the follower's box from the target's centre out to the port. A gap of 1.2 can
        // shrink to 0.7, 0.2 and -0.3, so the last step may pass zero.
        while (gap > 0 &&
               AppUtility::CheckCollide2D(mTargetCenter, mSize, outward, getTouchingDistance(side) + gap, Mask::Wall)) {
            mPorts[side] -= outward * PullStep;
            gap -= PullStep;
        }
    }
}

float Approach::getTouchingDistance(Direction side_) const {
    if (side_ == Direction::Up)
        return mTargetSize.y / 2;
    return side_ == Direction::Down ? mTargetSize.y / 2 + mSize.y / 2 : mTargetSize.x / 2 + mSize.x / 2;
}

Direction Approach::GetNearestSide() const {
    // Equal distances go to the side that comes first in `Sides`.
    return std::ranges::min(Sides, {}, [this](Direction side) { return mDistances[side]; });
}

std::optional<Direction> Approach::GetLeastCrowdedSide() const {
    const Enemies& enemies = *DirectorMain::Instance().pEnemies;
    PerSide<int> crowds;
    for (const Direction side : Sides)
        crowds[side] = mClearances[side] > 0 ? enemies.CountAround(mPorts[side], CrowdRadius) : WalledInCrowd;
    // Distance decides only when every side is both open and empty; one walled side is enough to
    // make the maximum 1000.
    if (std::ranges::max(crowds.values) == 0)
        return GetNearestSide();

    // Pairs compare the crowd first. The clearance is negated so that more room wins: with equal
    // crowds, 3.5 beats 2 because -3.5 is smaller.
    const Direction best =
        std::ranges::min(Sides, {}, [&](Direction side) { return std::pair(crowds[side], -mClearances[side]); });
    return crowds[best] == WalledInCrowd ? std::nullopt : std::optional(best);
}

} // namespace Deepcall
