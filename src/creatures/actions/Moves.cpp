/*
 * Moves a creature for one run of the tree: along a path to its target, along a path behind the
 * hero ahead, or straight on for a random stroll. The path tasks hand the goal to the follower in
 * `start`; on later ticks `release` sets whether it may move, and `walkOn` turns the creature by
 * its answer. `PathTask::finish` stops the follower again, whatever the result. The stroll needs
 * no path and shifts the creature itself.
 */
#include "creatures/actions/Moves.hpp"

#include "core/services/AppUtility.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/path/PathAIForCreature.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Time.hpp"

namespace Deepcall::CreatureActions {
namespace {

using AnimType = Creature::AnimType;
using Defines::Direction;

constexpr float HeroSpeedShare = 0.25f;
constexpr float ChaseRepathRate = 1;

struct Pace {
    float speed;
    float repathRate;
};

Pace paceBehind(const Creature& hero_, float dist_) {
    // At walk speed 4 and distance 3.5 the factor is 2, so the speed is 4 * 0.25 * 2 = 2. A
    // distance of exactly 2 already gets the factor 1.5.
    const float hurry = dist_ < 2 ? 1 : dist_ < 3 ? 1.5f : dist_ < 4 ? 2 : 3;
    return {hero_.pWalkSpeed * HeroSpeedShare * hurry, dist_ < 2 ? 0.2f : 0.5f};
}

Hero* heroAheadOf(const Creature& hero_) {
    // Valid only for a hero: `MoveToPrevHero::start` checks `IsHero` before it calls this.
    return static_cast<const Hero&>(hero_).GetPrevHero();
}

Direction drawStrollDirection(Direction facing_) {
    const bool vertical = facing_ == Direction::Up || facing_ == Direction::Down;
    const int draw = Random::Range(0, 10);
    if (draw < 5)
        return facing_;
    if (draw < 7)
        return vertical ? Direction::Left : Direction::Up;
    if (draw < 9)
        return vertical ? Direction::Right : Direction::Down;
    return AppUtility::GetReverseDirection(facing_);
}

} // namespace

void PathTask::finish(Creature& creature_) {
    creature_.StopPathFinding();
    creature_.PlayAnim(AnimType::Stay, false);
}

bool PathTask::release(Creature& creature_) {
    // Assigns and answers in one. For a creature that is not held, this also lifts the stop that
    // `JumpMoveToTarget` sets on landing.
    return creature_.GetPath()->pCanMove = !isHeld(creature_);
}

void PathTask::walkOn(Creature& creature_) {
    creature_.ChangeDirection(creature_.GetPath()->UpdateLogic());
    creature_.PlayAnim(AnimType::Walk, false);
}

void MoveToTarget::start(Creature& creature_) {
    if (!creature_.HasLockedTarget() || !creature_.GetPath())
        return end(false);
    mTimer = 0;
    const float speed = creature_.pWalkSpeed * (creature_.IsHero() ? HeroSpeedShare : 1) * mSpeedFactor;
    creature_.StartPathFinding(creature_.GetLockedTarget(), speed, ChaseRepathRate, creature_.GetMoveToTargetDist(),
                               false);
}

void MoveToTarget::tick(Creature& creature_) {
    if (!creature_.TargetIsAlive())
        return end(false);
    // Frames spent resting or held do not count towards the timeout.
    if (rests(creature_) || !release(creature_))
        return;
    mTimer += Time::Delta();
    // A timeout of 0 or less means no limit. It is tested before arrival, so a creature that
    // arrives on the very frame the time runs out still fails.
    if (creature_.GetMoveTimeout() > 0 && mTimer >= creature_.GetMoveTimeout())
        return end(false);
    if (!creature_.GetPath()->IsCompleted())
        return advance(creature_);
    creature_.FaceTarget();
    end(true);
}

void MoveToPrevHero::start(Creature& creature_) {
    if (!creature_.IsHero() || !creature_.GetPath())
        return end(false);
    // Leaves before the lock is dropped, so a hero keeps its target while `pIsStay` is set.
    if (GameData::Instance().pIsStay)
        return end(true);
    creature_.SetLockedTarget(nullptr);
    mAhead = heroAheadOf(creature_);
    if (!mAhead || !mAhead->IsAlive())
        return end(false);
    // The path is only requested below, so the straight distance sets the first pace; later ticks
    // use the path's length.
    const Pace pace = paceBehind(creature_, Distance(creature_.GetFootPos(), mAhead->GetFootPos()));
    creature_.StartPathFinding(mAhead, pace.speed, pace.repathRate, 0, true);
}

void MoveToPrevHero::tick(Creature& creature_) {
    PathAIForCreature& path = *creature_.GetPath();
    if (GameData::Instance().pIsStay || path.IsCompleted())
        return end(true);
    if (!release(creature_))
        return;
    // When the chain changes under way the run fails, and the next start looks up the hero now
    // ahead.
    if (!mAhead || !mAhead->IsAlive() || mAhead != heroAheadOf(creature_))
        return end(false);
    const Pace pace = paceBehind(creature_, path.GetPathLength());
    path.SetSpeed(pace.speed);
    path.pRepathRate = pace.repathRate;
    walkOn(creature_);
}

// The first step is taken at once, even by a creature that is held.
void RandomWalk::start(Creature& creature_) {
    creature_.SetLockedTarget(nullptr);
    mWalkDir = AppUtility::GetDirectionVector(drawStrollDirection(creature_.GetDirection()));
    step(creature_);
    mWalkingTime = Random::Range(0.1f, 1.0f);
}

void RandomWalk::tick(Creature& creature_) {
    if (!creature_.IsAlive())
        return end(false);
    if (isHeld(creature_))
        return;
    mWalkingTime -= Time::Delta();
    if (mWalkingTime <= 0)
        return end(true);
    step(creature_);
}

void RandomWalk::step(Creature& creature_) const {
    const Vec2 offset = mWalkDir * Time::Delta() * creature_.pWalkSpeed;
    creature_.accel(offset.x, offset.y, true);
}

void RandomWalk::finish(Creature& creature_) {
    creature_.PlayAnim(AnimType::Stay, false);
}

} // namespace Deepcall::CreatureActions
