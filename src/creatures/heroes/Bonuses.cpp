/*
 * Works the bonuses of equipment, food and dragon powers into a creature's status. Equipment
 * properties are added one value at a time, many of them held within a limit, while dishes and
 * most dragon powers go through `Percents`. A percentage starts from the value the status holds at
 * that moment, so the order in which these functions are called changes the result.
 */
#include "creatures/heroes/Bonuses.hpp"

#include "creatures/CreatureStatus.hpp"
#include "masterdata/Resource.hpp"

namespace Deepcall::Bonuses {
namespace {

using Dish = Master::Resource::Type;

// Speeds left out of a row are zero; in the table below, just `MushroomPasta` sets them.
struct DishRow {
    Dish kind;
    Percents percents;
    float attackSpeed = 0;
    float walkSpeed = 0;
};

// clang-format off
constexpr DishRow Dishes[]{
    //                            HP   MP  atk def
    {Dish::Bread,               { 10,   0,  0,  0}},
    {Dish::HoneyBread,          { 20,   0, 20,  0}},
    {Dish::FriedVegetables,     { 40,   0,  0,  0}},
    {Dish::FriedMeatVegetables, { 20,   0, 10, 10}},
    {Dish::Salad,               {  0,  20,  0,  0}},
    {Dish::GarlicPotato,        {  0,   0, 15,  0}},
    {Dish::TomatoPasta,         { 20,  20,  0,  0}},
    {Dish::EyePasta,            { 20, 100, 10,  0}},
    {Dish::MushroomPasta,       {  0,   0,  0,  0}, 0.2f, 1},
    {Dish::BoneSoup,            { 40,   0,  0, 20}},
    {Dish::Steak,               { 40,  40,  0,  0}},
    {Dish::PowerSteak,          { 80,  40, 10,  0}},
    {Dish::BloodSteak,          { 40,  80, 10,  0}},
    {Dish::MarbledSteak,        {100, 100, 15, 10}},
};
// clang-format on

template <class T>
void raise(T& value_, std::type_identity_t<T> by_, std::type_identity_t<T> most_) {
    // `T` is deduced from `value_` alone, so the step and the limit convert to its type. A value
    // already above the limit is pulled down to it.
    value_ = std::min(value_ + by_, most_);
}

void lower(float& value_, float by_, float least_) {
    value_ = std::max(value_ - by_, least_);
}

} // namespace

// Adds up percentages before they touch a status. Applying a sum once is not the same as applying
// the parts in turn, where each part works on the result of the last.
Percents& Percents::operator+=(const Percents& other_) {
    return *this = {hp + other_.hp, mp + other_.mp, atk + other_.atk, def + other_.def};
}

void Percents::ApplyTo(CreatureStatus& status_) const {
    status_.pMaxHp = calcPercentVal(status_.pMaxHp, hp);
    status_.pMaxMp = calcPercentVal(status_.pMaxMp, mp);
    status_.pAtk = calcPercentVal(status_.pAtk, atk);
    status_.pDef = calcPercentVal(status_.pDef, def);
}

void addStatusToEquipStat(CreatureStatus& status_, Master::EquipProperty::Attr attr_, std::int64_t value_) {
    using namespace Master::EquipProperty;
    // Most attributes store hundredths, so 250 means 2.5. HP, MP and the two resistances take the
    // number as whole units instead, and `Exp` adds it unconverted. A new attribute has to pick
    // the right one of these forms.
    const auto whole = static_cast<int>(value_);
    const float fraction = static_cast<float>(value_) / 100;
    // clang-format off
    switch (attr_) {
    case Attr::Atk:             status_.pAtk += static_cast<double>(value_) / 100; break;
    case Attr::Def:             status_.pDef += static_cast<double>(value_) / 100; break;
    case Attr::Speed:           status_.pSpeed += fraction; break;
    case Attr::CoolTimeDec:     raise(status_.pCoolTimeDec, fraction, MaxCoolTimePercent); break;
    case Attr::Hit:             raise(status_.pHitInc, fraction, MaxHit); break;
    case Attr::Eva:             raise(status_.pEvaInc, fraction, MaxEva); break;
    case Attr::HP:              status_.pMaxHp += whole; break;
    case Attr::MP:              status_.pMaxMp += whole; break;
    // A shorter recovery time is the better one, so the bonus is subtracted and stops at a minimum
    // rather than a maximum.
    case Attr::HPRSpeed:        lower(status_.pHpRecovTime, fraction, MinHPRecovTime); break;
    case Attr::HPRVal:          raise(status_.pHpRecovValue, fraction, MaxHPRVal); break;
    case Attr::MPRSpeed:        lower(status_.pMpRecovTime, fraction, MinMPRecovTime); break;
    case Attr::MPRVal:          raise(status_.pMpRecovValue, fraction, MaxMPRVal); break;
    case Attr::Exp:             status_.pExpInc += value_; break;
    case Attr::CriticalProb:    raise(status_.pCriticalProb, fraction, MaxCriticalProb); break;
    case Attr::CriticalDamage:  status_.pCriticalDamage += fraction; break;
    case Attr::ResistPoison:    raise(status_.pResistPoison, whole, MaxResistPoison); break;
    case Attr::ResistSpiderNet: raise(status_.pResistSpiderNet, whole, 100); break;
    }
    // clang-format on
}

// The attack speed goes into the status, but the walk speed is only returned, so the caller has to
// apply it.
float calcFoodBonus(CreatureStatus& status_) {
    const DishRow* dish = std::ranges::find(Dishes, Dish{status_.pFoodType}, &DishRow::kind);
    // A food type without a row leaves the status unchanged and gives no walk speed.
    if (dish == std::end(Dishes))
        return 0;
    dish->percents.ApplyTo(status_);
    status_.pSpeed += dish->attackSpeed;
    return dish->walkSpeed;
}

void calcDragonPowers(CreatureStatus& status_) {
    using enum Master::DragonPower::Type;
    // Powers apply in list order, and two of the same percentage kind compound: the second works
    // on what the first has made.
    for (const Master::DragonPower& power : status_.pDragonPowers) {
        // `Percents` is filled with whole numbers, so a fraction in `pValue` would be lost here.
        // The gold, experience and gem cases use `pValue` itself.
        const auto percent = static_cast<int>(power.pValue);
        // clang-format off
        switch (power.pType) {
        case AttackIncreace:   Percents{.atk = percent}.ApplyTo(status_); break;
        case DefenceIncreace:  Percents{.def = percent}.ApplyTo(status_); break;
        case HPIncreace:       Percents{.hp = percent}.ApplyTo(status_); break;
        case MPIncreace:       Percents{.mp = percent}.ApplyTo(status_); break;
        // Summed as a percentage, which `Loot::createItem` divides by 100 when the creature kills
        // something that drops gold.
        case DropGoldIncreace: status_.pGoldDropByDragon += power.pValue; break;
        case ExpIncreace:      status_.pExpInc += power.pValue; break;
        case GemFoundIncreace: status_.pGemDropByDragon += power.pValue; break;
        }
        // clang-format on
    }
}

} // namespace Deepcall::Bonuses
