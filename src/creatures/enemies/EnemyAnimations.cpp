/*
 * Chooses the cells a monster shows when it stands, walks or attacks. A type with cells of its own
 * sends them through `playCells`, which puts in the facing letter and hands names and times to the
 * atlas animator; other types use the animation of `Creature`. In the default attack the body also
 * darts forward, in a tween that runs beside the cells.
 */
#include "creatures/enemies/Enemy.hpp"

#include "core/services/AppUtility.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

constexpr float LungeDist = 0.2f;

} // namespace

/// An attack plays once; anything else loops.
void Enemy::playCells(AnimType anim_, std::initializer_list<Cell> cells_, Action on_end_) {
    std::vector<std::string> names;
    std::vector<float> durations;
    for (Cell cell : cells_) {
        // Facing D, "AX1" becomes "AD1"; a name without an X stays the same whichever way the
        // monster faces.
        std::ranges::replace(cell.name, 'X', GetFacingLetter().front());
        names.push_back(std::move(cell.name));
        durations.push_back(cell.seconds);
    }
    mLastAnim = anim_;
    GetAtlasAnim()->Play(names, durations, anim_ != AnimType::Attack,
                         [onEnd = std::move(on_end_)](AtlasAnim&) { Call(onEnd); });
}

// `Blob` goes up to D3 and back over D2, so that its loop closes without a jump.
void Enemy::playAnimStay() {
    if (GetType() == Type::DeathFrog)
        playCells(AnimType::Stay, {{"X1", 0.3f}, {"X2", 0.3f}});
    else if (GetType() == Type::Blob)
        playCells(AnimType::Stay, {{"D1", 0.3f}, {"D2", 0.3f}, {"D3", 0.3f}, {"D2", 0.3f}});
    else
        Creature::playAnimStay();
}

void Enemy::playAnimWalk() {
    if (GetType() == Type::Cyclops)
        playCells(AnimType::Walk, {{"X1", 0.3f}, {"X2", 0.3f}, {"X3", 0.3f}, {"X4", 0.3f}});
    else
        Creature::playAnimWalk();
}

void Enemy::playAnimAttack() {
    constexpr auto Attack = AnimType::Attack;
    // The types listed here stay in place while they attack; only the default lunges as well.
    switch (GetType()) {
    case Type::DeathFrog: return playCells(Attack, {{"AX1", 0.2f}, {"AX2", 0.4f}, {"X2", 0.2f}});
    case Type::DeathTrap:
        return playCells(Attack, {{"A1", 0.15f}, {"A2", 0.4f}, {"A3", 0.05f}, {"A4", 0.1f}, {"D2", 0.15f}});
    case Type::Blob:
        return playCells(Attack,
                         {{"A3", 0.15f}, {"A4", 0.15f}, {"A5", 0.15f}, {"A1", 0.15f}, {"A2", 0.15f}, {"A3", 0.15f}});
    case Type::SandReaper: return playCells(Attack, {{"AX1", 0.3f}, {"AX2", 0.2f}, {"X2", 0.1f}});
    default: lunge(); Creature::playAnimAttack();
    }
}

void Enemy::playPhoenixWindAttack() {
    playCells(AnimType::Attack, {{"AX1", 0.15f}, {"AX2", 0.4f}, {"AX3", 0.2f}, {"AX4", 0.2f}, {"X2", 0.15f}});
}

void Enemy::lunge() {
    // The place is noted once and the last move returns to it, so after 0.2 seconds the monster is
    // back where the lunge began.
    const Vec2 rest = GetFootPos();
    Tweens::Sequence(*this)
        .Append(Tweens::Move(Object(), rest, 0.05f))
        .Append(Tweens::Move(Object(), AppUtility::CalcPosWithDirAndDist(rest, GetDirection(), LungeDist), 0.1f))
        .Append(Tweens::Move(Object(), rest, 0.05f));
}

} // namespace Deepcall
