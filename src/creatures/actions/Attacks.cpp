/*
 * Begins a hero's attacks and waits out their cool time. start launches the attack or fails at
 * once for a non-hero or a hero that isn't ready; after a launch, the inherited tick ends the task
 * with success.
 */
#include "creatures/actions/Attacks.hpp"

#include "creatures/heroes/Hero.hpp"

namespace Deepcall::CreatureActions {

void WaitCoolTime::tick(Creature& creature_) {
    // A pause keeps the task open even when the cool time is over.
    if (!isPaused() && !creature_.InActionCoolTime())
        end(true);
}

void WeaponAttack::start(Creature& creature_) {
    auto* hero = dynamic_cast<Hero*>(&creature_);
    const auto weapon = hero ? hero->GetWeaponType() : std::nullopt;
    if (weapon && hero->CanWeaponAttack())
        hero->ExecAttackWeapon(*weapon);
    else
        end(false);
}

void UseSkill::start(Creature& creature_) {
    auto* hero = dynamic_cast<Hero*>(&creature_);
    const auto skill = hero ? Hero::SkillOf(hero->GetUseSkillType()) : std::nullopt;
    if (skill && hero->IsSkillReady(*skill))
        hero->ExecSkill(*skill, false);
    else
        end(false);
}

} // namespace Deepcall::CreatureActions
