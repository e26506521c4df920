/*
 * Moves a creature by direct steps, by path finding or along a list of cells. accel asks
 * checkMovable, and through it isWayFree, before it changes the position. Path finding is left to
 * mPath, which the methods here start, stop or retarget. An auto move also runs on mPath:
 * nextAutoMove aims at the front cell, updateAutoMove removes it on arrival, and the callback runs
 * once IsAutoMoving turns false.
 */
#include "creatures/Creature.hpp"

#include "core/DirectorMain.hpp"
#include "core/Layers.hpp"
#include "core/services/AppUtility.hpp"
#include "creatures/path/PathAIForCreature.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Time.hpp"

namespace Deepcall {
namespace {

constexpr float IdleRepathRate = 0.5f;

/// A cast ignores the walls that the body already overlaps, as a tall one often does; the feet must still stay out.
bool stepsIntoWall(Vec2 feet_, Vec2 direction_, float dist_) {
    constexpr Vec2 Ankle{0, 0.15f};
    constexpr Vec2 ProbeSize{0.02f, 0.02f};
    constexpr float Stride = 0.1f;
    const auto isWallAt = [&](float ahead) {
        return AppUtility::CheckCollide2D(feet_ + Ankle + direction_ * ahead, ProbeSize, Mask::Wall) != nullptr;
    };
    // A step of 0.05 probes 0.15 ahead and 0.1 behind the feet. A wall ahead doesn't block if
    // there is also one behind, so feet already inside a wall can walk out.
    return isWallAt(dist_ + Stride) && !isWallAt(-Stride);
}

} // namespace

void Creature::accel(float xsub_, float ysub_, bool fix_move_) {
    const Vec2 offset{xsub_, ysub_};
    if (offset == Vec2{})
        return PlayAnim(AnimType::Stay, false);

    const Direction facing = AppUtility::VectorToDirection(offset);
    const Vec2 unit = AppUtility::GetDirectionVector(facing);
    // With fix_move_ the offset is the step itself. Otherwise it gives just the direction, and the
    // length comes from the speed: 2 units a second over 0.02 seconds is 0.04.
    const float dist = fix_move_ ? Length(offset) : pWalkSpeed * Time::Delta();
    const bool free = checkMovable(facing, unit.x, unit.y, dist);
    if (free)
        Object().SetPosition(GetFootPos() + (fix_move_ ? offset : unit * dist));
    // A blocked creature still turns. The turn comes before PlayAnim, which picks its cells by
    // mDirection.
    ChangeDirection(facing);
    PlayAnim(free ? AnimType::Walk : AnimType::Stay, false);
}

bool Creature::checkMovable(Direction /*dir_*/, float xsub_, float ysub_, float dist_) const {
    return isWayFree({xsub_, ysub_}, dist_, Mask::Wall);
}

bool Creature::isWayFree(Vec2 direction_, float dist_, std::uint32_t mask_) const {
    const BoxCollider* body = GetActiveCollider();
    // A dead creature has no active collider, so no way is free for it.
    return body && !AppUtility::CheckCollide2D(*body, direction_, dist_, mask_, true) &&
           !stepsIntoWall(GetFootPos(), direction_, dist_);
}

void Creature::ExchangePos(Creature& target_) {
    const Vec2 own = GetFootPos();
    Object().SetPosition(target_.GetFootPos());
    target_.Object().SetPosition(own);
}

void Creature::PlaceAt(Vec2 pos_) {
    Object().SetPosition(pos_);
    // The path target moves along, so that mPath doesn't lead the creature back to its former
    // goal.
    if (mPath)
        mPath->SetTargetPosition(pos_);
}

void Creature::StartPathFinding(Creature* target_, float speed_, float repath_rate_, float dist_, bool follow_) {
    if (!mPath)
        return;
    mPath->SetSpeed(speed_);
    mPath->pRepathRate = repath_rate_;
    mPath->SetTargetPort(target_, dist_, follow_);
}

void Creature::StopPathFinding() {
    if (!mPath)
        return;
    // Speed and target stay as they were; just the repath rate and the permission to move change.
    mPath->pRepathRate = IdleRepathRate;
    mPath->pCanMove = false;
}

void Creature::SetAutoMove(CellList locs_, float /*speed_*/, OnCompleteAutoMove callback_) {
    // The list is shared, not copied: updateAutoMove erases reached cells from the caller's list
    // as well.
    mAutoMoveLocs = std::move(locs_);
    mOnCompleteAutoMove = std::move(callback_);
    nextAutoMove();
}

void Creature::SetAutoMove(std::vector<Vec2> locs_, float speed_, OnCompleteAutoMove callback_) {
    SetAutoMove(std::make_shared<std::vector<Vec2>>(std::move(locs_)), speed_, std::move(callback_));
}

void Creature::ClearAutoMove() {
    // Empties the shared list in place and doesn't call the completion callback.
    if (mAutoMoveLocs)
        mAutoMoveLocs->clear();
}

void Creature::nextAutoMove() {
    // The entries are map cells, which ReverseYPos and the half unit turn into a target position.
    if (IsAutoMoving())
        return mPath->SetTargetPosition(DirectorMain::Instance().ReverseYPos(mAutoMoveLocs->front()) + 0.5f);
    // Comes before the callback, so that an animation or a new auto move started there isn't
    // overwritten.
    PlayAnim(AnimType::Stay, false);
    CallOnce(mOnCompleteAutoMove);
}

void Creature::updateAutoMove() {
    const Direction facing = mPath->UpdateLogic();
    if (mPath->IsCompleted()) {
        // The reached cell must go first, because nextAutoMove reads the new front.
        mAutoMoveLocs->erase(mAutoMoveLocs->begin());
        return nextAutoMove();
    }
    ChangeDirection(facing);
    PlayAnim(AnimType::Walk, false);
}

} // namespace Deepcall
