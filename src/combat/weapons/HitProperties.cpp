/*
 * Rolls the extras that a hero's status adds to a blow, each by a chance of its own, so that one
 * blow can bring several of them or none. Wear on an enemy's armour comes last and needs no luck:
 * only its amount varies, with the weapon worn and one more roll.
 */
#include "combat/weapons/HitProperties.hpp"

#include "combat/Blows.hpp"
#include "combat/Show.hpp"
#include "core/Chance.hpp"
#include "creatures/heroes/Hero.hpp"
#include "engine/base/Random.hpp"

namespace Deepcall {
namespace {

using Master::Weapon::Category;

constexpr int ArmorWearAtOnce = 10000;
constexpr int DeepFreezeFrom = 80;
constexpr Threshold<int> PoisonLevels[]{{2, 4}, {10, 3}, {30, 2}, {100, 1}};

// At 0 or less no random number is drawn at all.
bool triggers(float percent_) {
    return percent_ > 0 && RollsUnder(percent_);
}

int armorWearOf(Category category_) {
    switch (category_) {
    case Category::Dagger:
    case Category::Staff: return 6;
    case Category::Sword: return 15;
    case Category::Axe: return 25;
    case Category::Bow: return 13;
    case Category::Skill: break;
    }
    return 5;
}

// The rare extra is added to the normal wear, not put in its place: a sword takes 15, or 10015
// when the roll succeeds. A skill's blow, or a hero who wears no weapon, takes 5.
void wearArmor(Hero& hero_, Creature& target_, bool real_weapon_) {
    const auto worn = hero_.GetWeaponType();
    const int wear = armorWearOf(real_weapon_ && worn ? Master::Weapon::Categories[*worn] : Category::Skill);
    target_.DecreaceArmorValue(RollsUnder(hero_.pStatus->pSaccubusAB) ? wear + ArmorWearAtOnce : wear);
}

} // namespace

void ApplyHitProperties(Hero& hero_, Creature& target_, Vec2 pos_, bool real_weapon_) {
    if (real_weapon_ && triggers(hero_.pStatus->pPoisonAttackProb)) {
        Blows::Give(target_, Buff::Type::Poison, DrawFrom(PoisonLevels));
        Show::At(Show::Effect::PoisonHit, pos_);
    }
    if (real_weapon_ && triggers(hero_.pStatus->pFBAttackProb))
        hero_.ExecSkill(Master::Skill::Type::FireBall, true);
    if (triggers(hero_.pStatus->pSuckupHPProb)) {
        Blows::RestoreHp(hero_, hero_.pStatus->pMaxHp / 5 + Random::Range(1, 10));
        Show::OnBody(Show::Effect::Suckup, hero_);
    }
    if (triggers(hero_.pStatus->pAtkFrozenProb))
        Blows::Inflict(target_, Buff::Type::Frozen, 1, DeepFreezeFrom);
    if (target_.IsEnemy())
        wearArmor(hero_, target_, real_weapon_);
}

} // namespace Deepcall
