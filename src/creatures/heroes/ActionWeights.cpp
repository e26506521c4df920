/*
 * Turns the state of the fight into a weight for each action a hero may take. `Of` picks a formula
 * per action and builds it from small parts: reach and mana, the kind of target, the crowd around
 * the target or the hero, and the party's wounds and buffs. An empty answer means the action is
 * out of the question, which differs from a weight of zero. Weights are plain sums, so they may
 * pass 100 or fall below zero.
 */
#include "creatures/heroes/ActionWeights.hpp"

#include "combat/weapons/Weapon.hpp"
#include "core/DirectorMain.hpp"
#include "creatures/heroes/Party.hpp"

namespace Deepcall {
namespace {

using Job = Master::Hero::Job;

constexpr int Certain = 100;

/// A weight that holds for values up to a limit.
struct Tier {
    float limit;
    int weight;
};

// The tiers must be in rising order, because the first one that fits wins. Limits are inclusive,
// and `beyond_` serves values above the last.
int tierOf(float value_, std::initializer_list<Tier> tiers_, int beyond_) {
    const Tier* tier = std::ranges::find_if(tiers_, [value_](const Tier& each) { return value_ <= each.limit; });
    return tier == tiers_.end() ? beyond_ : tier->weight;
}

/// The last of the weights also serves any larger count.
template <std::size_t Size>
int byCount(int count_, const std::array<int, Size>& from_two_) {
    // The list starts at a count of two: with {20, 30, 40}, 2 gives 20, 3 gives 30, and 4 or more
    // give 40. The check for less than two also keeps the index from going negative.
    return count_ < 2 ? 0 : from_two_[std::min(static_cast<std::size_t>(count_ - 2), Size - 1)];
}

// Both sides are cast before dividing, as whole numbers would give 0 for any part smaller than the
// whole. `whole_` must not be zero.
float shareOf(std::int64_t part_, std::int64_t whole_) {
    return static_cast<float>(part_) / static_cast<float>(whole_);
}

const std::vector<Ref<Hero>>& party() {
    return DirectorMain::Instance().pParty->GetControllers();
}

// In percent of the maximum: 30 HP left of 120 is a loss of 75.
float lossOf(const Hero& hero_) {
    return shareOf(hero_.pStatus->pMaxHp - hero_.pStatus->pHp, hero_.pStatus->pMaxHp) * 100;
}

// Needs at least one hero in the party, since the sum is divided by its size.
float averageLoss() {
    float sum = 0;
    for (const Hero* hero : party())
        sum += lossOf(*hero);
    return sum / static_cast<float>(party().size());
}

// Each member who has lost 40 percent or more adds 100, so one badly hurt hero counts even when
// the average is low. In a party of four where one has lost 40 and the rest nothing, the average
// is 10, which adds 20 and makes 120.
int healNeed() {
    return Certain * CountWounded(HealLoss) + tierOf(averageLoss(), {{5, 10}, {10, 20}, {20, 70}, {30, 90}}, Certain);
}

// Milder than `healNeed` for light wounds: an average loss of 15 gives 20 here against 70 there,
// which leaves small wounds to the lesser spell.
int greaterHealNeed() {
    return Certain * CountWounded(GreaterHealLoss) +
           tierOf(averageLoss(), {{5, 5}, {10, 10}, {20, 20}, {30, 40}, {40, 80}, {50, 90}}, Certain);
}

bool isShielded() {
    return Hero::ExistsPartyBuff(Buff::Type::Guard) || Hero::ExistsPartyBuff(Buff::Type::Aegis);
}

} // namespace

int CountWounded(float least_loss_) {
    return static_cast<int>(
        std::ranges::count_if(party(), [&](const Hero* hero) { return lossOf(*hero) >= least_loss_; }));
}

int CountPoisoned(int least_level_, int most_level_) {
    return static_cast<int>(std::ranges::count_if(party(), [&](const Hero* hero) {
        const int level = hero->GetBuffLevel(Buff::Type::Poison);
        return level >= least_level_ && level <= most_level_;
    }));
}

// Distance and kind of target are read once here, while health, mana and buffs are read at each
// call of `Of`. Build a new object for each decision, or the two would drift apart.
ActionWeights::ActionWeights(const Hero& hero_)
    : mHero(hero_), mDistance(hero_.GetVirtualPortDist()), mTargetIsNormal(hero_.TargetIsNormal()),
      mIsCaster(hero_.GetJob() == Job::Witch || hero_.GetJob() == Job::Healer) {}

std::optional<int> ActionWeights::Of(Type type_) const {
    using enum Hero::HeroAIType;
    // clang-format off
    switch (type_) {
    case Wait:              return wait();
    case WeaponAttack:      return mHero.CanWeaponAttack() ? std::optional(weaponAttack()) : std::nullopt;

    // This and some other skills leave out `base`, so neither mana nor reach affects their weight.
    case Kaitengiri:        return 15 + bySurrounders({20, 30, 40});
    case Iaigiri:
    case WeaponFlash:       return byTarget(10, 25);
    case WeaponThrow:       return byTarget(10, 20);
    case DaiKaitengiri:     return byTarget(10, 25) + bySurrounders({30, 40, 50});
    case MyououRush:        return byTarget(10, 35);
    // `unless` yields no weight while the party already has the buff, so it isn't cast again on
    // top of itself.
    case Cry:               return unless(Hero::ExistsPartyBuff(Buff::Type::Cry), type_, 10, 20);
    case Fury:              return unless(Hero::ExistsPartyBuff(Buff::Type::Fury), type_, 3, 33);

    case FireBall:          return base(type_) + 50;
    case IceBite:           return base(type_) + (mHero.TargetIsFrozen() ? 10 : 20) + byTarget(0, 5);
    case ChainLightning:    return base(type_) + 15 + byCrowd(3, {15, 20, 25, 30});
    case SummonFlame:       return base(type_) + 10 + byCrowd(2, {15, 20, 25, 30}) + byTarget(0, 5);
    case IceStorm:          return base(type_) + 8 + byCrowd(3, {10, 15, 20, 25}) + byTarget(0, 10);
    case Explosion:         return base(type_) + 4 + byCrowd(3, {5, 10, 15, 20}) + byTarget(0, 15);
    case Meteor:            return base(type_) + 2 + byCrowd(3, {5, 10, 15, 20}) + byTarget(0, 20);
    case Refrect:           return unless(Hero::ExistsPartyBuff(Buff::Type::Refrect), type_, 3, 23);

    case Heal:              return base(type_) + healNeed();
    case GreaterHeal:       return base(type_) + greaterHealNeed();
    case Cure:              return Certain * CountPoisoned(1, 2);
    // Light poison counts little here, as `Cure` handles it. With two heroes at level 1 and one at
    // level 3, this gives 140 and `Cure` 200; with just the one at level 3, this gives 100 and
    // `Cure` 0.
    case GreaterCure:       return 20 * CountPoisoned(1, 2) + Certain * CountPoisoned(3, 4);
    // `Guard` and `Aegis` rule each other out, because `isShielded` is true for either.
    case Guard:             return unless(isShielded(), type_, 10, 40);
    case Aegis:             return unless(isShielded(), type_, 3, 43);
    case Tornado:           return byCrowd(3, {5, 10, 16, 24}) + byTarget(0, 5);
    case AirElemental:      return byCrowd(4, {5, 10, 20, 50}) + byTarget(0, 15);

    case PowerShoot:        return base(type_) + byTarget(16, 26);
    case PoisonShot:        return unless(mHero.TargetIsPoison(), type_, 10, 15);
    case LightningShot:     return base(type_) + byTarget(12, 32);
    case DoubleShot:        return base(type_) + byTarget(8, 38);
    case GreaterPoisonShot: return unless(mHero.TargetIsPoison(), type_, 3, 28);
    case TripleShot:        return base(type_) + byTarget(5, 45);
    case RaijinShot:        return base(type_) + byTarget(3, 53);

    case None:
    case ArrowShoot:        break;
    }
    // clang-format on
    return std::nullopt;
}

/// Casters hang back, and anybody does who is near death.
int ActionWeights::wait() const {
    // A share from 0 to 1, not a percentage as in `lossOf`. A caster at a quarter of its HP gets
    // 30 + 40 = 70.
    const float health = shareOf(mHero.pStatus->pHp, mHero.pStatus->pMaxHp);
    return (mIsCaster ? 30 : 0) + tierOf(health, {{0.1f, Certain}, {0.2f, 90}, {0.3f, 40}, {0.4f, 30}}, 0);
}

int ActionWeights::weaponAttack() const {
    const CreatureStatus& target = *mHero.GetLockedTarget()->pStatus;
    const auto weapon = mHero.GetWeaponType();
    // The weapon is tested first because it may be absent, and it is dereferenced for the damage.
    const bool wouldKill = weapon && target.pHp <= Weapon::CalcBaseDamage(mHero.pStatus->pAtk, *weapon, target.pDef);
    // A caster gets -50 even when the blow would kill. Next to a normal target it would survive, a
    // `Fighter` reaches 0 + 50 + 30 = 80 and a caster -50 + 21 + 30 = 1.
    const int zeal = mIsCaster ? -50 : wouldKill ? Certain : 0;
    const int closeness = mDistance > 1 ? 0 : mHero.GetJob() == Job::Fighter ? 50 : 21;
    return zeal + closeness + byTarget(30, 0);
}

/// Higher within the skill's reach, and the more MP is left.
int ActionWeights::base(Type type_) const {
    const CreatureStatus& status = *mHero.pStatus;
    const int reach = mDistance <= mHero.GetSkillDist(type_) ? 20 : 10;
    const float mana = shareOf(status.pMp, status.pMaxMp);
    // The result lies between 10 and 35. A hero within reach with half of its MP gets 20 + 5 = 25.
    return reach + (status.pMp == status.pMaxMp ? 15 : mana >= 0.8f ? 10 : mana >= 0.5f ? 5 : 0);
}

int ActionWeights::byCrowd(float radius_, std::array<int, 4> from_two_) const {
    return byCount(mHero.GetTargetNearNum(radius_), from_two_);
}

// Counts enemies around the hero itself, whereas `byCrowd` counts around its target.
int ActionWeights::bySurrounders(std::array<int, 3> from_two_) const {
    constexpr float Radius = 2;
    return byCount(Hero::GetAroundEnemyNum(mHero, Radius), from_two_);
}

std::optional<int> ActionWeights::unless(bool pointless_, Type type_, int normal_, int strong_) const {
    return pointless_ ? std::nullopt : std::optional(base(type_) + byTarget(normal_, strong_));
}

} // namespace Deepcall
