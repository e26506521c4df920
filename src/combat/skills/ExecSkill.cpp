/*
 * Starts a skill and keeps what it leaves running. Init stores type, caster and facing, and
 * startUp picks the method that carries the skill out; its answer tells whether the skill began.
 * The helpers below record their tweens in mSeqs and their spawned objects in mObjects, so that
 * Clear can stop and remove them all. A skill reports its end by setting mExit through end, mostly
 * from a timed callback.
 */
#include "combat/skills/ExecSkill.hpp"

#include "combat/Blows.hpp"
#include "combat/skills/Skills.hpp"
#include "core/DirectorMain.hpp"
#include "creatures/heroes/Hero.hpp"

namespace Deepcall {

bool ExecSkill::Init(Master::Skill::Type type_, Creature* creature_) {
    mType = type_;
    pCreature = creature_;
    if (!creature_)
        return false;
    // Taken once, so a caster that turns during the skill does not change its direction.
    mFacing = {creature_->GetDirection()};
    return startUp();
}

bool ExecSkill::startUp() {
    using enum Master::Skill::Type;
    switch (mType) {
    case Kaitengiri: return kaitengiri();
    case DaiKaitengiri: return daiKaitengiri();
    case Iaigiri: return iaigiri();
    case Haganzan: return haganzan();
    case WeaponFlash: return weaponFlash();
    case WeaponThrow: return weaponThrow();
    case MyououRush: return myououRush();
    case Daichizan: return daichizan();
    case GroundShock: return groundShock();
    case FireBall: return fireBall();
    case GroundCrack: return groundCrack();
    case IceBite: return iceBite();
    // The bomb is released at a scattered point round the caster, the other objects exactly at its
    // centre.
    case PeirugiBom: return releaseObject(Blows::Scatter(center(), 2));
    case SpiderNet:
    case GrimReaperScythe:
    case GrimReaperScytheRound: return releaseObject(center());
    case ArrowShoot:
    case ArrowShootLong:
    case PowerShot:
    case DoubleShot:
    case TripleShot:
    case PoisonShot:
    case GreaterPoisonShot:
    case LightningShot: return shootArrow();
    case RaijinShot: return raijinShot();
    case SummonFlame: return summonFlame();
    case IceStorm: return storm(Effect::IceStorm, Sound::SkillIceStorm, targetPoint(5, 2.5f), 4);
    case AirElemental: return storm(Effect::AirElemental, Sound::SkillAirElemental, targetPoint(6, 1.5f), 5);
    case Explosion: return explosion();
    case Meteor: return meteor();
    case Tornado: return tornado();
    case PhoenixWind: return phoenixWind();
    case ChaingLightning: return chainLightning();
    case Heal:
    case GreaterHeal: return heal();
    case Cure:
    case GreaterCure: return cure();
    case Guard: return shield(Buff::Type::Guard, Effect::Guard);
    case Aegis: return shield(Buff::Type::Aegis, Effect::Aegis);
    case Cry: return warCry(Buff::Type::Cry, Effect::CryCast);
    case Fury: return warCry(Buff::Type::Fury, Effect::FuryCast);
    case Refrect: return refrect();
    case None: break;
    }
    return false;
}

// Both lists are emptied before the loops begin, so whatever a kill or a destruction sets off
// cannot disturb the list being walked. Objects may already have gone by themselves, hence the
// test.
void ExecSkill::Clear() {
    for (Tween& running : std::exchange(mSeqs, {}))
        running.Kill();
    for (GameObject* object : std::exchange(mObjects, {}))
        if (object)
            object->Destroy();
}

// Only raises the flag and leaves tweens and objects alone. The constant answer lets a method
// finish with it as its own result.
bool ExecSkill::end() {
    mExit = true;
    return true;
}

// Handed out as a copy while another stays in mSeqs; steps appended to the one belong to the same
// sequence that Clear kills.
Tween ExecSkill::sequence() {
    return mSeqs.emplace_back(Tweens::Sequence(*this));
}

void ExecSkill::after(float seconds_, Action action_) {
    mSeqs.push_back(Tweens::DelayedCall(*this, seconds_, std::move(action_)));
}

void ExecSkill::endAfter(float seconds_) {
    after(seconds_, [this] { end(); });
}

// Has to be called when the sequence is complete, since steps appended later would run after the
// skill has ended.
void ExecSkill::endWith(Tween sequence_) {
    sequence_.AppendCallback([this] { end(); });
}

void ExecSkill::standStill() const {
    // Callbacks reach this after a delay, when the caster may no longer exist.
    if (pCreature)
        pCreature->PlayAnim(Creature::AnimType::Stay, false);
}

Weapon* ExecSkill::spawnBox(std::string_view name_, const HitRules& rules_, Vec2 pos_, GameObject* parent_) {
    Weapon* box = SpawnHitBox(name_, pCreature, rules_, pos_, parent_);
    if (box)
        mObjects.emplace_back(&box->Object());
    return box;
}

// Gives null for a caster that is no hero and for a hero without a weapon, so callers have to test
// the result.
Weapon* ExecSkill::spawnWornWeapon(float multiplier_, Vec2 pos_, GameObject* parent_) {
    const Hero* hero = pCreature->Object().Get<Hero>();
    const auto worn = hero ? hero->GetWeaponType() : std::nullopt;
    return worn ? spawnBox(Master::Weapon::Names[*worn], {multiplier_}, pos_, parent_) : nullptr;
}

GameObject& ExecSkill::spawnCarrier(Vec2 pos_) {
    // The carrier hangs under the skills object and not under the caster, so it does not follow
    // the caster's steps.
    GameObject& carrier = DirectorMain::Instance().pSkills->Object().AddChild("Carrier");
    carrier.SetLocalPosition(pos_);
    mObjects.emplace_back(&carrier);
    return carrier;
}

Vec2 ExecSkill::center() const {
    return pCreature->GetLastCenterPos();
}

Vec2 ExecSkill::targetPoint(float reach_, float fallback_) const {
    const Creature* target = pCreature->GetLockedTarget();
    // A dead target or one at the full reach or beyond is ignored. For the ice storm, with reach 5
    // and fallback 2.5, a target 4 units away is hit where it stands, while one 5 units away
    // leaves the storm 2.5 units ahead of the caster.
    if (target && target->IsAlive() && Distance(target->GetCenterPos(), center()) < reach_)
        return target->GetCenterPos();
    return center() + mFacing.Ahead(fallback_);
}

float ExecSkill::fireMultiplier(float multiplier_) const {
    // Phoenix soul doubles the value, 1.5 becoming 3; without a caster it is returned unchanged,
    // so delayed steps may call this too.
    return pCreature && pCreature->pStatus->pHasPhoenixSoul ? multiplier_ * 2 : multiplier_;
}

} // namespace Deepcall
