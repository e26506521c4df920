/*
 * Runs the life of a skill's object: Start notes the floor, lets the subclass fill the sequence
 * through begin, then appends a callback that destroys the hit box and the object. SetCreature has
 * to come before Start, since an object without a caster is removed at once. Update cuts the
 * sequence short through remove when the floor number changes.
 */
#include "combat/objects/AttackObject.hpp"

#include "combat/weapons/HitBox.hpp"
#include "core/state/GameData.hpp"
#include "creatures/Creature.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {

std::string AttackObject::PathOf(Master::Skill::Type skill_) {
    return std::string("Prefabs/Skill/") += Master::Skill::Names[skill_];
}

void AttackObject::SetCreature(Creature* creature_) {
    mCreature = creature_;
}

void AttackObject::Start() {
    mFloor = GameData::Instance().pFloor;
    mSeq = Tweens::Sequence(*this);
    if (mCreature && begin())
        mSeq.AppendCallback([this] {
            disarm();
            Object().Destroy();
        });
    else
        remove();
}

void AttackObject::Update() {
    if (GameData::Instance().pFloor != mFloor)
        remove();
}

void AttackObject::remove() {
    // Killed first, so that no later step of the sequence can arm or draw on an object that is
    // going away.
    mSeq.Kill();
    disarm();
    Object().Destroy();
}

void AttackObject::arm(std::string_view box_, float multiplier_, bool carried_) {
    mWeapon = carried_ ? SpawnHitBox(box_, mCreature, {multiplier_}, {}, &Object())
                       : SpawnHitBox(box_, mCreature, {multiplier_}, Object().Position());
}

void AttackObject::disarm() {
    if (mWeapon)
        mWeapon->Object().Destroy();
}

} // namespace Deepcall
