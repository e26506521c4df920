#pragma once

#include "creatures/actions/CreatureTask.hpp"

namespace Deepcall::CreatureActions {

/// A task that drives the path follower, and leaves the creature standing however it ends.
class PathTask : public CreatureTask {
protected:
    void finish(Creature& creature_) override;

    /// Lets the follower move unless the creature is held, and answers whether it may.
    static bool release(Creature& creature_);
    static void walkOn(Creature& creature_);
};

/// Walks to the locked target, as near as the creature's `GetMoveToTargetDist`, within its `GetMoveTimeout`.
class MoveToTarget : public PathTask {
public:
    explicit MoveToTarget(float speed_factor_ = 1) : mSpeedFactor(speed_factor_) {}

protected:
    void start(Creature& creature_) override;
    void tick(Creature& creature_) override;
    /// A frame on the way.
    virtual void advance(Creature& creature_) { walkOn(creature_); }
    /// True for a frame that it sits out.
    virtual bool rests(Creature& /*creature_*/) { return false; }

private:
    float mSpeedFactor;
    float mTimer = 0;
};

class MoveToTargetFast : public MoveToTarget {
public:
    MoveToTargetFast() : MoveToTarget(1.6f) {}
};

/// A hero trails the one ahead of it in the chain, the faster the further behind it is.
class MoveToPrevHero final : public PathTask {
    void start(Creature& creature_) override;
    void tick(Creature& creature_) override;

    Ref<Creature> mAhead;
};

/// Strolls in a straight line for up to a second, most often the way it faces.
class RandomWalk final : public CreatureTask {
    void start(Creature& creature_) override;
    void tick(Creature& creature_) override;
    void finish(Creature& creature_) override;
    void step(Creature& creature_) const;

    float mWalkingTime = 0;
    Vec2 mWalkDir{};
};

} // namespace Deepcall::CreatureActions
