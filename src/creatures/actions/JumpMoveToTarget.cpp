/*
 * Lays a hop over the fast walk to a target by showing a child in place of the creature's own
 * picture. The base `tick` asks `rests` first and calls `advance` only on a frame that moves;
 * `advance` works out the height and draws the child there. Touching down stops the path follower
 * and starts a short rest, after which `release` lets it go again.
 */
#include "creatures/actions/JumpMoveToTarget.hpp"

#include "core/sprites/AtlasAnim.hpp"
#include "creatures/path/PathAIForCreature.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"

namespace Deepcall::CreatureActions {
namespace {

constexpr float Gravity = 0.9f;
constexpr float TouchDownHeight = 0.05f;
constexpr float RestSeconds = 0.2f;

} // namespace

void JumpMoveToTarget::start(Creature& creature_) {
    mChild = creature_.Object().FindChild(ChildName);
    // Ends before anything is hidden, and succeeds only if a target is locked.
    if (!mChild)
        return end(creature_.HasLockedTarget());
    showChild(creature_, true);
    show(creature_, creature_.GetFacingLetter() + '2');
    MoveToTargetFast::start(creature_);
}

void JumpMoveToTarget::finish(Creature& creature_) {
    MoveToTargetFast::finish(creature_);
    if (mChild)
        showChild(creature_, false);
}

bool JumpMoveToTarget::rests(Creature& creature_) {
    // A held creature skips the countdown, so the rest goes on once it is free.
    if (mJumpCoolTime <= 0 || isHeld(creature_))
        return false;
    mJumpCoolTime -= Time::Delta();
    return true;
}

void JumpMoveToTarget::advance(Creature& creature_) {
    creature_.ChangeDirection(creature_.GetPath()->UpdateLogic());
    // At 60 frames a second the speed drops by 0.015 a frame: from 0.3 it reaches 0 after about 20
    // frames, and the ground after about 40.
    mSpeed -= Gravity * Time::Delta();
    mDist += mSpeed;
    if (mDist < 0) {
        mSpeed = TakeOffSpeed;
        mDist = 0;
        mJumpCoolTime = RestSeconds;
        creature_.GetPath()->pCanMove = false;
    }
    const std::string letter = creature_.GetFacingLetter();
    show(creature_, mDist <= TouchDownHeight ? letter + '2' : 'J' + letter + (mSpeed > 0 ? '1' : '2'));
}

void JumpMoveToTarget::show(const Creature& creature_, const std::string& cell_) const {
    mChild->SetLocalPosition({0, mDist});
    mChild->Get<AtlasAnim>()->DrawCell(cell_);
    const SpriteRenderer& own = creature_.GetRenderer();
    SpriteRenderer& standIn = *mChild->Get<SpriteRenderer>();
    standIn.pFlipX = own.pFlipX;
    standIn.pColor = own.pColor;
    standIn.pSortingOrder = own.pSortingOrder;
}

void JumpMoveToTarget::showChild(const Creature& creature_, bool shown_) const {
    mChild->Get<SpriteRenderer>()->SetEnabled(shown_);
    creature_.GetRenderer().SetEnabled(!shown_);
}

} // namespace Deepcall::CreatureActions
