/*
 * Makes a hit box from a named template and copies the caller's rules onto its weapon; a missing
 * template gives null, which callers must check.
 */
#include "combat/weapons/HitBox.hpp"

#include "combat/skills/Skills.hpp"
#include "combat/weapons/Weapons.hpp"
#include "core/DirectorMain.hpp"
#include "creatures/Creature.hpp"

namespace Deepcall {

Weapon* SpawnHitBox(std::string_view name_, Creature* owner_, const HitRules& rules_, Vec2 pos_, GameObject* parent_) {
    Skills& runner = *DirectorMain::Instance().pSkills;
    const Template prefab = runner.GetPrefab(Weapons::PathOf(name_));
    if (!prefab)
        return nullptr;

    Weapon& box = *prefab.Instantiate(parent_ ? parent_ : &runner.Object()).Get<Weapon>();
    // Local to the parent. Without one the runner's object at the origin takes its place, so pos_
    // is then a world position.
    box.Object().SetLocalPosition(pos_);
    box.pCreature = owner_;
    box.pThroughHit = true;
    box.pDamageMulBySkill = rules_.multiplier;
    box.pHitCountMax = rules_.hits;
    box.pHitWait = rules_.hitWait;
    box.pExpire = rules_.expire;
    box.pFineHit = rules_.neverMisses;
    return &box;
}

} // namespace Deepcall
