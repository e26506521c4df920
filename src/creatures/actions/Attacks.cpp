#include "creatures/actions/Attacks.hpp"

#include "creatures/heroes/Hero.hpp"

namespace Deepcall::CreatureActions {

void WaitCoolTime::tick(Creature& creature_) {
    if (!isPaused() && !creature_.InActionCoolTime())
        end(true);
}

void WeaponAttack::start(Creature& creature_) {
    auto* hero = dynamic_cast<Hero*>(&creature_);
    if (hero && hero->CanWeaponAttack())
        hero->ExecAttackWeapon(*hero->GetWeaponType());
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
