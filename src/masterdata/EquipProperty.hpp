#pragma once

#include "masterdata/Item.hpp"

/// The random attributes of equipment: their names, their limits and the rows they are rolled from.
namespace Master::EquipProperty {

// clang-format off
enum class Attr {
    Atk, Def, Speed, CoolTimeDec, Hit, Eva, HP, MP, HPRSpeed, HPRVal, MPRSpeed, MPRVal, Exp, CriticalProb,
    CriticalDamage, ResistPoison, ResistSpiderNet,
};
// clang-format on
inline constexpr int Count = 17;
/// The two resistances at the end are never rolled.
inline constexpr int RolledCount = 15;

template <class T>
using PerKind = Column<Attr, T, Count>;

// The limits of what a hero's attributes add up to. Times are seconds, the rest percent.
inline constexpr float MinSpeed = 0.15f;
inline constexpr float MaxCoolTimePercent = 90;
inline constexpr float MaxHit = 98;
inline constexpr float MaxEva = 95;
inline constexpr float MinHPRecovTime = 0.2f;
inline constexpr float MinMPRecovTime = 0.2f;
inline constexpr int MaxHPRVal = 5;
inline constexpr int MaxMPRVal = 10;
inline constexpr float MaxCriticalProb = 90;
inline constexpr int MaxResistPoison = 100;

/// How one attribute is rolled. Chances are per mille and hit when a draw from 0 to 999 is at most the chance.
struct RollRow {
    Attr attr;
    int chance; ///< Of a new item having the attribute; also its weight in an enhancement.
    int base;
    int stepChance; ///< Of adding `step` once more; drops by `fall` with every step, down to `leastStepChance`.
    int step;
    int fall;
    int leastStepChance;
};

using RollRows = Column<Attr, RollRow, RolledCount>;

extern const PerKind<std::string_view> AttrName;
extern const PerKind<bool> ValueIsMult100; ///< The stored value is in hundredths.
extern const PerKind<bool> AttrHasValue;
/// Read as `AttrUniques[category][model][attr]`. A category that is no equipment has no models.
extern const Column<Item::Category, View<RollRows>, Item::CategoryCount> AttrUniques;

/// What is written after the attribute's value.
std::string_view GetUnit(Attr attr_);

} // namespace Master::EquipProperty
