/*
 * Answers questions about a hero's skills, weapon reach, locked target and surroundings without
 * assigning to any member. The skill questions look up the skill behind an AI type and read the
 * master tables, while the target questions go through the locked target, which may be missing or
 * be something other than an enemy. Where there is no skill, weapon or target, the answer is false
 * or 0.
 */
#include "creatures/heroes/Hero.hpp"

#include "core/DirectorMain.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "creatures/heroes/Party.hpp"

namespace Deepcall {
namespace {

constexpr float NeedsNoTarget = -1;
constexpr float TooFarBehind = 11;

const Enemy* enemyTargetOf(const Hero& hero_) {
    // The cast gives null both for no target and for a target that is not an enemy.
    return dynamic_cast<const Enemy*>(hero_.GetLockedTarget());
}

bool targetIs(const Hero& hero_, bool (Enemy::*flag_)() const) {
    const Enemy* target = enemyTargetOf(hero_);
    return target && (target->*flag_)();
}

} // namespace

bool Hero::IsNeedMoveSkill(HeroAIType type_) {
    // Not the plain opposite of IsNoneedMoveSkill: for a type without a skill both answer false.
    return SkillOf(type_) && !IsNoneedMoveSkill(type_);
}

bool Hero::IsNoneedMoveSkill(HeroAIType type_) {
    const auto skill = SkillOf(type_);
    return skill && Master::Skill::HitRange[*skill] == NeedsNoTarget;
}

bool Hero::IsNeedRightMove(HeroAIType type_) {
    const auto skill = SkillOf(type_);
    return skill && Master::Skill::NeedRightMove[*skill];
}

float Hero::GetWeaponDist() const {
    const auto weapon = GetWeaponType();
    return weapon ? Master::Weapon::ShortRanges[*weapon] : 0;
}

float Hero::GetSkillDist(HeroAIType type_) const {
    const auto skill = SkillOf(type_);
    if (!skill)
        return 0;
    const float range = Master::Skill::HitRange[*skill];
    // A table range of 0 stands for the weapon's reach, and is 0 again for an unarmed hero. The -1
    // of a skill without a target comes back unchanged.
    return range == 0 ? GetWeaponDist() : range;
}

bool Hero::TargetIsRightAngleAndSkillDist(HeroAIType type_) const {
    return TargetIsRightAngleAndDist(GetSkillDist(type_));
}

bool Hero::TargetIsNormal() const {
    // The enemy test is needed, as the three others are also false without an enemy.
    return enemyTargetOf(*this) && !TargetIsKey() && !TargetIsRare() && !TargetIsSpecial();
}

bool Hero::TargetIsKey() const {
    return targetIs(*this, &Enemy::HasKey);
}

bool Hero::TargetIsRare() const {
    return targetIs(*this, &Enemy::IsRare);
}

bool Hero::TargetIsSpecial() const {
    return targetIs(*this, &Enemy::IsSpecial);
}

bool Hero::TargetIsPoison() const {
    // Unlike the key and rare tests, this holds for any kind of locked creature.
    return HasLockedTarget() && GetLockedTarget()->HasBuff(Buff::Type::Poison);
}

bool Hero::TargetIsFrozen() const {
    return HasLockedTarget() && GetLockedTarget()->HasBuff(Buff::Type::Frozen);
}

bool Hero::TooFarToPrevHero() const {
    // False for the head of the chain and behind a dead hero; a distance of exactly 11 is not yet
    // too far.
    return mPrevHero && mPrevHero->IsAlive() && Distance(GetCenterPos(), mPrevHero->GetCenterPos()) > TooFarBehind;
}

// Enemies that have died and are still in the list count too, and so does the target itself.
int Hero::GetTargetNearNum(float distance_) const {
    if (!HasLockedTarget())
        return 0;
    return DirectorMain::Instance().pEnemies->CountAround(GetLockedTarget()->GetCenterPos(), distance_, true);
}

int Hero::GetAroundEnemyNum(const Creature& hero_, float distance_) {
    return DirectorMain::Instance().pEnemies->CountAround(hero_.GetCenterPos(), distance_);
}

bool Hero::ExistsPartyBuff(Buff::Type type_) {
    return std::ranges::any_of(DirectorMain::Instance().pParty->GetControllers(),
                               [type_](const Hero* hero) { return hero->HasBuff(type_); });
}

} // namespace Deepcall
