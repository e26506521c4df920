/*
 * Skills that strike along or on the ground. daichizan, fireBall and iceBite share launch, which
 * moves one box ahead and ties the end of the cast to its arrival; groundShock and groundCrack
 * strike around the caster. releaseObject instead hands the work to a separate attack object and
 * ends the cast at once.
 */
#include "combat/Blows.hpp"
#include "combat/objects/AttackObject.hpp"
#include "combat/skills/ExecSkill.hpp"
#include "combat/skills/Skills.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/Logs.hpp"
#include "core/services/Sounds.hpp"

namespace Deepcall {
namespace {

// Given to iceBite's box as its damage callback. A target that resists gets a log line in place of
// the buff.
void freeze(Weapon& /*sender_*/, Creature& target_) {
    if (Blows::Resists(target_.pStatus->pResistFrozen))
        DirectorMain::Instance().pLogs->CreateIfNone(target_.pStatus->pName + "は凍結に抵抗した");
    else
        Blows::Inflict(target_, Buff::Type::Frozen, 1);
}

} // namespace

/// Sends a hit box, pictured by the effect, straight ahead. The cast ends when it arrives.
Weapon* ExecSkill::launch(std::string_view name_, float multiplier_, Effect effect_, float distance_, float seconds_) {
    Weapon* box = spawnBox(name_, {multiplier_}, center());
    // Without a box no end is scheduled; the callers turn the null into a refusal.
    if (box) {
        endWith(sequence().Append(Tweens::Move(box->Object(), center() + mFacing.Ahead(distance_), seconds_)));
        Show::On(effect_, box->Object());
    }
    return box;
}

bool ExecSkill::daichizan() {
    return launch("Empty05", 1.4f, Effect::GroundSlash, 4.5f, 1) != nullptr;
}

bool ExecSkill::fireBall() {
    if (!launch("Empty10", fireMultiplier(1.5f), Effect::FireBall, 4, 1.2f))
        return false;
    Sounds::Play(Sound::SkillFireBall);
    return true;
}

bool ExecSkill::iceBite() {
    Weapon* box = launch("Empty10", 1.2f, Effect::IceBite, 4.5f, 1);
    if (!box)
        return false;
    box->SetupCallback({}, freeze, {});
    Sounds::Play(Sound::SillIceBite);
    return true;
}

bool ExecSkill::groundShock() {
    if (!spawnBox("Empty30", {1.5f}, center()))
        return false;
    endAfter(0.2f);
    Show::At(Effect::GroundWave, center());
    Show::Shake(0.2f, 0.2f);
    return true;
}

bool ExecSkill::groundCrack() {
    // center() is asked when the second is up, so the blow lands where the caster stands by then.
    // If the caster is gone the box is left out, but the shake and the end still come.
    after(1, [this] {
        if (pCreature)
            spawnBox("Empty30", {1.8f}, center());
        Show::Shake(0.4f, 0.15f);
    });
    endAfter(2);
    Show::At(Effect::GroundCrack, pCreature->GetFootPos());
    Show::Shake(0.1f, 0.05f);
    return true;
}

/// The object is named after the skill, and outlives the cast.
bool ExecSkill::releaseObject(Vec2 pos_) {
    Skills& runner = *DirectorMain::Instance().pSkills;
    const Template prefab = runner.GetPrefab(AttackObject::PathOf(mType));
    if (!prefab)
        return false;
    // Its parent is the runner's object and it is not added to this cast's mObjects. Skills::Clear
    // still destroys it, along with the runner's other children.
    GameObject& object = prefab.Instantiate(&runner.Object());
    object.SetPosition(pos_);
    object.Get<AttackObject>()->SetCreature(pCreature);
    return end();
}

} // namespace Deepcall
