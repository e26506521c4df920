/*
 * Carries out blows and leaps against the locked target. `beginAttack` starts the cool time and
 * turns the monster, then `poison` and `strike` do the harm. A blow is settled within the same
 * call, while a leap only starts tweens and is settled by `land` when the flight ends, so `land`
 * has to check both fighters afresh.
 */
#include "creatures/enemies/Enemy.hpp"

#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Logs.hpp"
#include "creatures/DamageThrough.hpp"
#include "creatures/buffs/BuffsForCreature.hpp"
#include "creatures/overlays/Damages.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

// The leaper and its shadow share this time and the same easing, so that they arrive together.
constexpr float LeapSeconds = 0.4f;
constexpr Vec2 LeapApex{0, 0.8f};
constexpr float LeapCoolTimeFactor = 1.5f;
constexpr float LeapReach = 0.5f;
constexpr float LeapDamageFactor = 1.8f;

bool rollsHit(const CreatureStatus& attacker_, const CreatureStatus& target_) {
    const bool aimed = RollsUnder(attacker_.pHitProb);
    const bool evaded = RollsUnder(target_.pEvaInc);
    const bool lucky = RollsUnder(attacker_.pHitInc);
    // A lucky roll hits even when the aim fails or the target evades. With independent chances of
    // 0.9, 0.1 and 0.05 the blow lands with 0.81 + 0.19 * 0.05, about 0.82.
    return (aimed && !evaded) || lucky;
}

void castShadow(GameObject& leaper_, Vec2 to_) {
    const Template prefab = Templates::Load(Enemy::ShadowPath);
    if (!prefab)
        return;
    GameObject& shadow = prefab.Instantiate(&leaper_);
    Tweens::Move(shadow, to_, LeapSeconds).SetEase(Ease::OutQuint).OnComplete([&shadow] { shadow.Destroy(); });
}

} // namespace

/// Answers whether the attack goes on.
bool Enemy::beginAttack(float cool_time_, Aim aim_) {
    setActionCoolTime(cool_time_);
    if (!IsAlive())
        return false;
    if (aim_ == Aim::AtTarget) {
        FaceTarget();
        // Turning draws nothing, and a leap or a charge has no cells of its own.
        PlayAnim(AnimType::Stay, false);
    }
    return true;
}

void Enemy::ExecBlowAttack() {
    if (!TargetIsAlive() || !beginAttack(pAttackCoolTime, Aim::AtTarget))
        return;
    if (rollsHit(*pStatus, *GetLockedTarget()->pStatus))
        return strike(*GetLockedTarget(), 1);
    PlayAnim(AnimType::Attack, true);
    DirectorMain::Instance().pDamages->Add(Damages::MissColor, "miss", GetFootPos());
}

void Enemy::ExecPoisonBlow() {
    // There is no roll to hit, but a target that resists the poison takes no damage either. The
    // cool time is spent even if the target is dead, as `beginAttack` runs first.
    if (beginAttack(pAttackCoolTime, Aim::AtTarget) && TargetIsAlive() && poison(*GetLockedTarget()))
        strike(*GetLockedTarget(), 1);
}

void Enemy::strike(Creature& target_, float multiplier_) {
    constexpr auto Thud = Master::Sound::Type::BattleDamage;
    const auto damage = static_cast<float>(DamageThrough(pStatus->pAtk, target_.pStatus->pDef));
    // The product is cut to a whole number: 7 * 1.8 = 12.6 hits for 12.
    target_.Hit(this, static_cast<int>(damage * multiplier_), (target_.GetCenterPos() + GetCenterPos()) / 2.0f, Thud,
                Thud);
    // The blow may have come back and killed it.
    if (IsAlive())
        PlayAnim(AnimType::Attack, true);
}

/// Answers false when the target resists.
bool Enemy::poison(Creature& target_) {
    if (RollsWholeUnder(target_.pStatus->pResistPoison)) {
        const DirectorMain& director = DirectorMain::Instance();
        director.pLogs->CreateIfNone(target_.pStatus->pName + "は毒に抵抗した！");
        director.pEffects->Appear(Master::Effect::Type::ResistPoison, target_.GetCenterPos());
        return false;
    }
    // `Add` refuses a level below the present one, but the answer here stays true, so the blow
    // still lands.
    target_.pBuffs->Add(target_, Buff::Type::Poison, mPoisonLevel);
    return true;
}

void Enemy::ExecJumpBlow() {
    leap(Venom::None);
}

void Enemy::ExecJumpPoisonAttack() {
    leap(Venom::Poison);
}

void Enemy::leap(Venom venom_) {
    if (!IsAlive() || !TargetIsAlive())
        return;
    beginAttack(pAttackCoolTime * LeapCoolTimeFactor, Aim::AtTarget);
    // Fixed at take-off, so a target that walks away is not followed. A leap from (0, 0) to (2, 0)
    // passes through (1, 0.8).
    const Vec2 to = GetVirtualPortPos();
    Tweens::Path(Object(), {Lerp(GetFootPos(), to, 0.5f) + LeapApex, to}, LeapSeconds)
        .SetEase(Ease::OutQuint)
        .OnComplete([this, venom_] { land(venom_); });
    castShadow(Object(), to);
}

void Enemy::land(Venom venom_) {
    if (!IsAlive())
        return;
    // A distance of exactly 0.5 still hits. Out of reach, the attack plays without harm; a
    // resisted poison ends the leap with neither damage nor attack animation.
    if (!TargetIsAlive() || GetVirtualPortDist() > LeapReach)
        PlayAnim(AnimType::Attack, true);
    else if (venom_ == Venom::None || poison(*GetLockedTarget()))
        strike(*GetLockedTarget(), LeapDamageFactor);
}

} // namespace Deepcall
