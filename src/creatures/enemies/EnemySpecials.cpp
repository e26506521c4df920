/*
 * Starts the special attacks of enemies. Most of them hand a skill, a cool time and an aim to one
 * helper, which casts if `beginAttack` agrees. The others pass the same gate and then combine
 * animations, effects, tweens or a hit box of their own, some of it after a delay. The ghast's
 * burst stands apart: it skips the gate and just plays a particle child for a while.
 */
#include "creatures/enemies/Enemy.hpp"

#include "combat/Facing.hpp"
#include "combat/particles/FallRockParticle.hpp"
#include "combat/skills/Skills.hpp"
#include "combat/weapons/Weapons.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

using Effect = Master::Effect::Type;
using Skill = Master::Skill::Type;

constexpr float SlashLeapHeight = 3;
constexpr float SlashRiseSeconds = 0.5f;
constexpr float SlashFallSeconds = 0.2f;
constexpr float SlashDrift = 0.1f;

constexpr float BiteDelay = 0.55f;
constexpr float BiteSeconds = 0.2f;
constexpr float BiteDamageFactor = 1.8f;

constexpr float GhastBurstSeconds = 2;

} // namespace

void Enemy::cast(Skill skill_) {
    // A skill may draw cells of its own, so the next request must not be taken for a repeat.
    mLastAnim = AnimType::None;
    DirectorMain::Instance().pSkills->UseSkill(skill_, this);
}

// `beginAttack` must come first, since its answer decides whether there is an attack at all. When
// it refuses, no skill is used and the animation state stays as it was.
void Enemy::attackWith(Skill skill_, float cool_time_, Aim aim_) {
    if (beginAttack(cool_time_, aim_))
        cast(skill_);
}

void Enemy::ExecFireBall() {
    attackWith(Skill::FireBall, 2, Aim::AtTarget);
}

void Enemy::ExecHaganzan() {
    attackWith(Skill::Haganzan, 3, Aim::AtTarget);
}

void Enemy::ExecArrowShoot() {
    // The cool time comes from the master table here, so a change to the skill's entry there also
    // changes how often enemies shoot.
    attackWith(Skill::ArrowShoot, Master::Skill::CoolTimes[Skill::ArrowShoot], Aim::AtTarget);
}

void Enemy::ExecGroundCrack() {
    attackWith(Skill::GroundCrack, 4, Aim::AtTarget);
}

void Enemy::ExecPeirugiBom() {
    attackWith(Skill::PeirugiBom, GetActionCoolTime(), Aim::Anywhere);
}

void Enemy::ExecSpiderNet() {
    attackWith(Skill::SpiderNet, 3, Aim::Anywhere);
}

void Enemy::ExecGrimReaperScythe() {
    attackWith(Skill::GrimReaperScythe, 4, Aim::AtTarget);
}

void Enemy::ExecGrimReaperScytheRound() {
    attackWith(Skill::GrimReaperScytheRound, 3, Aim::AtTarget);
}

void Enemy::ExecIceBite() {
    attackWith(Skill::IceBite, 5, Aim::AtTarget);
}

void Enemy::ExecChainLightning() {
    attackWith(Skill::ChaingLightning, 8, Aim::AtTarget);
}

void Enemy::ExecPhoenixWind() {
    attackWith(Skill::PhoenixWind, 6, Aim::AtTarget);
    if (IsAlive())
        playPhoenixWindAttack();
}

void Enemy::ExecBlobAttack() {
    if (!beginAttack(2, Aim::Anywhere))
        return;
    playAnimAttack();
    DirectorMain::Instance().pEffects->Appear(Effect::BlobAttack, GetCenterPos());
}

void Enemy::ExecFallRock() {
    if (!beginAttack(5, Aim::AtTarget))
        return;
    // `Appear` may give nothing, in which case the enemy still plays its animation. Otherwise the
    // particle is told whose rocks these are.
    if (const GameObject* rocks = DirectorMain::Instance().pEffects->Appear(Effect::FallRock, GetCenterPos()))
        rocks->Get<FallRockParticle>()->pCreature = this;
    playAnimStay();
}

void Enemy::ExecGroundSlash() {
    if (!beginAttack(3, Aim::AtTarget))
        return;
    const std::string side = Facing{GetDirection()}.Letter();
    // Cell names are built from the facing letter and a number. The first cell's 0.5 equals
    // `SlashRiseSeconds`, so the picture changes as the fall begins; keep the two in step. The
    // skills are cast from the callback, not here.
    playCells(AnimType::Attack, {{"A" + side + "2", 0.5f}, {"A" + side + "1", 0.3f}},
              [this] { actionGroundSlashCore(); });

    // Taken before the leap, because both moves below are measured from it. The rise goes 3 up and
    // the fall ends 0.1 above or below the start, depending on the facing, after 0.7 seconds in
    // all.
    const Vec2 start = GetFootPos();
    const bool driftsUp = GetDirection() == Direction::Up || GetDirection() == Direction::Right;
    Tweens::Sequence(*this)
        .Append(Tweens::Move(Object(), start + Vec2{0, SlashLeapHeight}, SlashRiseSeconds).SetEase(Ease::OutExpo))
        .Append(Tweens::Move(Object(), start + Vec2{0, driftsUp ? SlashDrift : -SlashDrift}, SlashFallSeconds));
}

// Two skills make up one slash. Both go through `cast`, so the animation state is reset before
// each of them.
void Enemy::actionGroundSlashCore() {
    cast(Skill::GroundShock);
    cast(Skill::Daichizan);
}

void Enemy::ExecDeathTrapAttack() {
    if (!beginAttack(3, Aim::Anywhere))
        return;
    playAnimAttack();
    // The bite lands 0.55 seconds into the attack, not at its start, so `biteAround` has to check
    // the enemy's state afresh.
    Tweens::DelayedCall(*this, BiteDelay, [this] { biteAround(); });
}

void Enemy::biteAround() {
    // The enemy may have died during the delay, and a dead one must not bite.
    if (!IsAlive())
        return;
    const DirectorMain& director = DirectorMain::Instance();
    director.pEffects->Appear(Effect::DeathTrap, GetCenterPos());
    const Template prefab = director.pSkills->GetPrefab(Weapons::PathOf("EmptyCircle30"));
    if (!prefab)
        return;
    // The hit box is placed under the skills object, not under the enemy, so it doesn't follow the
    // enemy's movement. `pCreature` is what links it back to the biter.
    GameObject& jaws = prefab.Instantiate(&director.pSkills->Object());
    jaws.SetPosition(GetFootPos());
    Weapon& hitBox = *jaws.Get<Weapon>();
    hitBox.pHitCountMax = Weapon::SingleHit;
    hitBox.pThroughHit = true;
    hitBox.pCreature = this;
    hitBox.pDamageMulBySkill = BiteDamageFactor;
    // The hit box exists for 0.2 seconds, which limits the bite to creatures that touch it in that
    // time.
    jaws.DestroyAfter(BiteSeconds);
}

void Enemy::ExecGhastAttack() {
    const GameObject* child = Object().FindChild(GhastEffectName);
    // Enemies without the named child are left alone, so the call does no harm on other types.
    if (!IsAlive() || !child)
        return;
    ParticleSystem& particles = *child->Get<ParticleSystem>();
    particles.Play();
    // The call belongs to the particle system, not to the enemy, because the lambda holds a
    // reference to that system and must not outlive it.
    Tweens::DelayedCall(particles, GhastBurstSeconds, [&particles] { particles.Stop(); });
}

} // namespace Deepcall
