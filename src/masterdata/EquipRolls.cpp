/*
 * Builds, at compile time, the table that says how each random attribute is rolled for each model
 * of equipment. A category starts from one shared set of rows, copied to all its models.
 * `withMain` then adjusts the main attribute of the listed models, and `withOwn` replaces whole
 * rows for the few that differ further. The finished arrays stay in static storage, and
 * `AttrUniques` holds only views of them, indexed by category, then model, then attribute.
 */
#include "masterdata/EquipProperty.hpp"

#include "masterdata/Acc.hpp"
#include "masterdata/Armor.hpp"
#include "masterdata/Helm.hpp"
#include "masterdata/Legs.hpp"
#include "masterdata/Weapon.hpp"

#include <algorithm>
#include <array>

namespace Master::EquipProperty {
namespace {

using enum Attr;

/// What sets a kind apart in its category's main attribute.
template <class Type>
struct MainRoll {
    // Used as the index into the category's array, so the enumerators have to run from 0 to the
    // category's `Count` minus 1.
    Type kind;
    // Replaces the shared row's value, as the next two do. The chance, fall and least step chance
    // are still the shared ones.
    int base;
    int stepChance;
    int step;
};

/// A row that one kind has in place of its category's.
template <class Type>
struct OwnRoll {
    // May appear in several entries, one for each attribute that differs.
    Type owner;
    // Taken over whole, so all seven values must be given: nothing is inherited from the shared
    // row. Its `attr` also decides which row is replaced.
    RollRow row;
};

// clang-format off
constexpr RollRow WeaponCommon[]{
  // attr            chance  base stepChance step fall least
    {Atk,             1000,    5,       400,   4,  20,   30},
    {Def,               30,   50,       800,   5,  30,  100},
    {Speed,             50,   30,       500,   3,  10,   50},
    {CoolTimeDec,       30,  100,       500,  10,  10,   30},
    {Hit,              200,  800,       200,  90,  50,   50},
    {Eva,               20,  300,       200,  50,  40,  100},
    {HP,               150,   10,       450,   1,  10,   50},
    {MP,               120,   10,       500,   5,  40,   50},
    {HPRSpeed,          30,   30,       200,   3,  10,   50},
    {HPRVal,            30,   30,       200,   4,  10,   50},
    {MPRSpeed,          10,   30,       300,   3,  10,   50},
    {MPRVal,            15,   30,       200,   4,  10,   50},
    {Exp,               10,    5,       800,   1,  20,   10},
    {CriticalProb,      50,    1,       500,   1,  20,   50},
    {CriticalDamage,   200, 1000,       500,  10,  10,   50},
};

// Attack is in hundredths, so a Dagger starts at 1.50 and gains 0.20 with each step. Its first
// step has a chance of 500 and the second 480, since the shared row's fall of 20 still applies,
// down to the shared 30. Entries of 5, 400 and 4 equal the shared attack row, so those weapons
// roll attack just as an unlisted one would.
constexpr MainRoll<Weapon::Type> WeaponAttack[]{
  // kind                            base stepChance step
    {Weapon::Type::Dagger,           150,       500,  20},
    {Weapon::Type::Baselard,        1100,       350,  30},
    {Weapon::Type::Keris,           2800,       450,  45},
    {Weapon::Type::PoisonDagger,    3000,       500,  50},
    {Weapon::Type::MithrilRapier,   3200,       500,  65},
    {Weapon::Type::BloodSucker,        5,       400,   4},
    {Weapon::Type::AssassinDagger,     5,       400,   4},
    {Weapon::Type::Longsword,        380,       300,  30},
    {Weapon::Type::Scimitar,        1580,       350,  45},
    {Weapon::Type::Katana,          2100,       400,  48},
    {Weapon::Type::BastardSword,    2900,       450,  75},
    {Weapon::Type::Claymore,        4500,       500,  95},
    {Weapon::Type::Flamberge,       6500,       450, 110},
    {Weapon::Type::Raikiri,         7000,       500, 115},
    {Weapon::Type::BloodSword,         5,       400,   4},
    {Weapon::Type::LightSword,         5,       400,   4},
    {Weapon::Type::DestroySword,       5,       400,   4},
    {Weapon::Type::Excalibur,          5,       400,   4},
    {Weapon::Type::IronAxe,         1620,       350,  48},
    {Weapon::Type::BattleAxe,       3240,       480,  82},
    {Weapon::Type::Halbert,         4400,       500,  90},
    {Weapon::Type::EarthAxe,        8000,       500, 110},
    {Weapon::Type::MinotaurusAxe,  10000,       550, 125},
    {Weapon::Type::CrossAxe,           5,       400,   4},
    {Weapon::Type::OgreAxe,            5,       400,   4},
    {Weapon::Type::ThorAxe,            5,       400,   4},
    {Weapon::Type::WoodRod,         1000,       300,  30},
    {Weapon::Type::MagicWand,       1100,       350,  45},
    {Weapon::Type::SlimeRod,        1200,       480,  60},
    {Weapon::Type::BraveRod,        2240,       400,  48},
    {Weapon::Type::WizardRod,       3550,       480,  84},
    {Weapon::Type::HolyRod,         4400,       500,  90},
    {Weapon::Type::SageRod,         6500,       500, 110},
    {Weapon::Type::Asclepius,          5,       400,   4},
    {Weapon::Type::DemonicWand,        5,       400,   4},
    {Weapon::Type::WoodenBow,       1120,       350,  38},
    {Weapon::Type::LongBow,         1650,       350,  52},
    {Weapon::Type::BattleBow,       2650,       450,  68},
    {Weapon::Type::ElvenBow,        3600,       480,  82},
    {Weapon::Type::HeavyBow,        4000,       500,  90},
    {Weapon::Type::Rainbow,         6000,       500,  95},
    {Weapon::Type::Mithtral,           5,       400,   4},
    {Weapon::Type::Artemis,            5,       400,   4},
    {Weapon::Type::CharmRod,        5000,       500, 100},
    {Weapon::Type::GuilotineSword,  7500,       450, 120},
};

// GuilotineSword gets a critical probability on each new item, as a chance of 1000 covers all
// draws from 0 to 999, and it starts at 7.5%. Rainbow has Speed at 900 where other bows have the
// shared 50, but with a base of 0.25 seconds in place of 0.30.
constexpr OwnRoll<Weapon::Type> WeaponOwn[]{
  // owner                         attr             chance  base stepChance step fall least
    {Weapon::Type::GuilotineSword, {CriticalProb,    1000,  750,       600,  30,  20,   50}},
    {Weapon::Type::GuilotineSword, {CriticalDamage,   500, 4000,       600, 250,  10,   50}},
    {Weapon::Type::Rainbow,        {Speed,            900,   25,       500,   3,  10,   50}},
};

// The defence row is what a helm missing from `HelmDefence` would roll. Its chance of 1000 gives
// each new helm some defence, and that chance holds for listed helms too.
constexpr RollRow HelmCommon[]{
  // attr            chance base stepChance step fall least
    {Atk,               30, 150,       500,  15,  10,   50},
    {Def,             1000,  50,       350,  10,  10,  100},
    {Speed,             10,  20,       500,   2,  10,   50},
    {CoolTimeDec,       30,  10,       500,   1,  10,   50},
    {Hit,              100, 900,       200,  80,  10,   50},
    {Eva,               10, 500,       200,  50,  20,  100},
    {HP,               400,  50,       400,   8,  30,   20},
    {MP,               100,  10,       500,  10,  10,   50},
    {HPRSpeed,         100,  31,       200,   4,  10,   50},
    {HPRVal,           100,  31,       200,   5,  10,   50},
    {MPRSpeed,          50,  30,       200,   3,  10,   50},
    {MPRVal,            50,  30,       200,   4,  10,   50},
    {Exp,               10,   5,       800,   1,  20,   10},
    {CriticalProb,       1, 100,       500,  30,  20,   50},
    {CriticalDamage,     5, 300,       500,  30,  20,   50},
};

// Only defence is set here, so two helms differ in nothing else that is rolled. A SteelHelm starts
// at 9.60 and adds 0.45 a step, at chances of 550, 540, 530 and so on, down to the shared 100.
constexpr MainRoll<Helm::Type> HelmDefence[]{
  // kind                       base stepChance step
    {Helm::Type::Cap,            50,       350,  10},
    {Helm::Type::WoodenHelm,     90,       400,  15},
    {Helm::Type::BoneHelm,      140,       450,  20},
    {Helm::Type::LeatherCap,    200,       500,  25},
    {Helm::Type::OrcHelm,       310,       500,  30},
    {Helm::Type::IronHelm,      420,       520,  35},
    {Helm::Type::SpiderEyes,    350,       400,  30},
    {Helm::Type::HighBoneHelm,  500,       500,  35},
    {Helm::Type::InsectHelm,    630,       520,  40},
    {Helm::Type::Circlet,       550,       350,  32},
    {Helm::Type::SteelHelm,     960,       550,  45},
    {Helm::Type::MithrilHelm,  1200,       600,  65},
    {Helm::Type::DemonHorn,    1050,       550,  80},
    {Helm::Type::MagicHat,     1200,       550, 110},
    {Helm::Type::AncientCrown,  680,       400,   5},
    {Helm::Type::DragonHelm,   1200,       600,  30},
};

// HP is a whole amount, not hundredths: it starts at 10 and is 18 after one step. Its step chance
// falls by 20 from 500 and stays at the least value of 50 from the 23rd fall on, because 500 - 23
// * 20 = 40 would be below it.
constexpr RollRow ArmorCommon[]{
  // attr            chance base stepChance step fall least
    {Atk,               20,   5,       200,   3,  10,   50},
    {Def,             1000,  60,       350,  20,  10,  100},
    {Speed,              5,  10,       500,   1,  10,   50},
    {CoolTimeDec,       20,  10,       500,   1,  10,   50},
    {Hit,               10, 800,       200,  70,  10,   50},
    {Eva,               50, 500,       200,  50,  20,  100},
    {HP,               400,  10,       500,   8,  20,   50},
    {MP,               400,  10,       500,   2,  10,   50},
    {HPRSpeed,         100,  31,       200,   4,  10,   50},
    {HPRVal,           100,  31,       200,   5,  10,   50},
    {MPRSpeed,          50,  30,       200,   3,  10,   50},
    {MPRVal,            50,  30,       200,   4,  10,   50},
    {Exp,               10,   5,       800,   1,  20,   10},
    {CriticalProb,       1, 100,       500,  30,  20,   50},
    {CriticalDamage,     5, 300,       500,  30,  20,   50},
};

// The step chance matters as much as the base. SnailArmor starts at 700 and loses 10 a step, so it
// takes 60 steps to reach the shared least of 100, while BlackCloak, from 300, is there after 20.
constexpr MainRoll<Armor::Type> ArmorDefence[]{
  // kind                         base stepChance step
    {Armor::Type::Shirt,           60,       350,  20},
    {Armor::Type::WoodenArmor,    120,       400,  25},
    {Armor::Type::BoneArmor,      240,       450,  30},
    {Armor::Type::LeatherArmor,   360,       500,  35},
    {Armor::Type::IronArmor,      540,       520,  45},
    {Armor::Type::HighBoneArmor,  580,       500,  50},
    {Armor::Type::InsectArmor,    750,       520,  55},
    {Armor::Type::FurCoat,        840,       400,  40},
    {Armor::Type::SteelArmor,    1140,       550,  75},
    {Armor::Type::MerisRobe,     1200,       550,  75},
    {Armor::Type::SnailArmor,    1600,       700,  90},
    {Armor::Type::MithrilArmor,  1500,       600,  95},
    {Armor::Type::MagiDefender,  1700,       500,  85},
    {Armor::Type::FireArmor,     1900,       600, 100},
    {Armor::Type::DemonArmor,    1800,       500,  90},
    {Armor::Type::ElvenRobe,      580,       300,  15},
    {Armor::Type::AngelDress,     780,       300,  15},
    {Armor::Type::UndeadArmor,   1230,       700,  25},
    {Armor::Type::BlackCloak,    1340,       300,  15},
    {Armor::Type::DragonArmor,   1490,       600,  35},
    {Armor::Type::AncientArmor,  1650,       800,  50},
};

constexpr RollRow LegsCommon[]{
  // attr            chance base stepChance step fall least
    {Atk,               20, 150,       500,  15,  10,   50},
    {Def,             1000,  60,       350,  20,  10,  100},
    {Speed,             50,  30,       500,   3,  10,   50},
    {CoolTimeDec,       20,  10,       500,   1,  10,   50},
    {Hit,               10, 700,       200,  50,  10,   50},
    {Eva,               50, 500,       200,  50,  20,  100},
    {HP,               400,  10,       500,  10,  25,   20},
    {MP,               200,  10,       500,  10,  10,   50},
    {HPRSpeed,         100,  31,       200,   4,  10,   50},
    {HPRVal,           100,  31,       200,   5,  10,   50},
    {MPRSpeed,          50,  30,       200,   3,  10,   50},
    {MPRVal,            50,  30,       200,   4,  10,   50},
    {Exp,               10,   5,       800,   1,  20,   10},
    {CriticalProb,       1, 100,       500,  30,  20,   50},
    {CriticalDamage,     5, 300,       500,  30,  20,   50},
};

constexpr MainRoll<Legs::Type> LegsDefence[]{
  // kind                          base stepChance step
    {Legs::Type::LongPants,         60,       350,  20},
    {Legs::Type::WoodenLegs,       110,       400,  20},
    {Legs::Type::BoneLegs,         160,       450,  25},
    {Legs::Type::LeatherLegs,      255,       500,  30},
    {Legs::Type::IronLegs,         480,       520,  40},
    {Legs::Type::HighBoneLegs,     530,       500,  40},
    {Legs::Type::InsectLegs,       700,       520,  45},
    {Legs::Type::WizardBoots,      620,       300,  35},
    {Legs::Type::SteelLegs,       1030,       550,  65},
    {Legs::Type::IndomitableLegs, 1250,       550,  70},
    {Legs::Type::MithrilLegs,     1350,       600,  75},
    {Legs::Type::SorcererLegs,    1400,       500,  65},
    {Legs::Type::FireLegs,        1600,       600,  80},
    {Legs::Type::DemonLegs,       1550,       550,  75},
    {Legs::Type::SasquatchBoots,  1900,       600, 120},
    {Legs::Type::FlyingLegs,      1360,       600,  35},
    {Legs::Type::Perseus,         1580,       800,  45},
};

// No attribute is certain here; the highest chance is 200, for Exp. Accessories therefore have no
// table of a main attribute, and what marks one out comes from `AccOwn`.
constexpr RollRow AccCommon[]{
  // attr            chance base stepChance step fall least
    {Atk,               20, 200,       500,  20,  50,   50},
    {Def,               20, 100,       800,  10,  20,  100},
    {Speed,             10,   4,       800,   2,  50,   50},
    {CoolTimeDec,       20,  10,       650,   1,  10,   50},
    {Hit,              100, 600,       600,  20,  10,   50},
    {Eva,              100, 500,       300,  50,  50,  100},
    {HP,                20,  10,       500,   1,  50,   50},
    {MP,                20,  10,       500,   1,  50,   50},
    {HPRSpeed,         100,  20,       150,   3,  20,   50},
    {HPRVal,           100,  10,       500,   2,  50,   50},
    {MPRSpeed,         100,  10,       200,   3,  50,   50},
    {MPRVal,           100,  10,       500,   2,  50,   50},
    {Exp,              200,  10,       800,   1,  20,   50},
    {CriticalProb,       5, 100,       200,  10,  20,   50},
    {CriticalDamage,     5, 100,       500,  10,  20,   50},
};

// These rows raise the chance as well as the values, which a `MainRoll` could not do. A SilverRing
// has Exp at 1000 in place of 200, starting at 20% instead of 10%. A chance of 800 is met by the
// draws 0 to 800, which is 801 in 1000. Attributes not named for an accessory keep their row from
// `AccCommon`.
constexpr OwnRoll<Acc::Type> AccOwn[]{
  // owner                       attr             chance base stepChance step fall least
    {Acc::Type::SilverRing,      {Exp,             1000,  20,       800,   1,  10,   50}},
    {Acc::Type::OrcBelt,         {HP,              1000,  20,       600,   1,  40,   50}},
    {Acc::Type::GoldNecklace,    {MP,              1000,  30,       600,   1,  40,   50}},
    {Acc::Type::IronKnuckle,     {Atk,             1000, 250,       550,  20,  50,   50}},
    {Acc::Type::PriestWaistband, {MP,              1000,  20,       500,   1,  50,   50}},
    {Acc::Type::PriestWaistband, {MPRSpeed,        1000,  15,       200,   3,  50,   50}},
    {Acc::Type::PriestWaistband, {MPRVal,           800,  15,       600,   2,  50,   50}},
    {Acc::Type::PowerRing,       {Atk,             1000, 300,       600,  20,  40,   50}},
    {Acc::Type::PowerRing,       {HP,               500,  15,       500,   1,  50,   50}},
    {Acc::Type::MagicEarring,    {MP,              1000,  35,       600,   2,  50,   50}},
    {Acc::Type::MagicEarring,    {MPRSpeed,        1000,  20,       300,   3,  50,   50}},
    {Acc::Type::MagicEarring,    {MPRVal,           800,  15,       600,   2,  50,   50}},
    {Acc::Type::FireResister,    {MP,               500,  30,       500,   1,  50,   50}},
    {Acc::Type::GuilotineCloak,  {CriticalProb,     800, 100,       200,  10,  20,   50}},
    {Acc::Type::GuilotineCloak,  {CriticalDamage,  1000, 500,       600, 180,  20,   50}},
};
// clang-format on

template <int Kinds>
using RollsByKind = std::array<RollRows, Kinds>;

// Gives each of a category's `Kinds` models its own copy of the common rows, so that later changes
// to one model leave the others alone. The parameter is a reference to an array of exactly
// `RolledCount` rows, so a table with a row too few or too many does not compile. The order is not
// checked: rows are copied by position and later found by the attribute's number, so each common
// table has to follow the order of `Attr`.
template <int Kinds>
constexpr RollsByKind<Kinds> shared(const RollRow (&common)[RolledCount]) {
    // The braces set all rows to zero first; a constant expression may not read values left
    // uninitialised.
    RollsByKind<Kinds> rolls{};
    for (RollRows& rows : rolls)
        std::ranges::copy(common, rows.values);
    return rolls;
}

// Takes `rolls` by value and returns the changed copy, which lets the calls be nested inside one
// constant initialiser. `attr` is the category's main attribute, Atk for weapons and Def for
// helms, armor and legs. Models that `mainRolls` does not list pass through unchanged, and if one
// were listed twice the later entry would win.
constexpr auto withMain(auto rolls, Attr attr, const auto& mainRolls) {
    for (const auto& main : mainRolls) {
        // Both indices are plain enum values. Since this runs at compile time, an index past the
        // end is a build error, not a stray write.
        RollRow& row = rolls[static_cast<int>(main.kind)].values[static_cast<int>(attr)];
        // Only these three fields change. Assigning a whole row would lose the shared chance of
        // 1000, and with it the certainty of the main attribute.
        row.base = main.base;
        row.stepChance = main.stepChance;
        row.step = main.step;
    }
    return rolls;
}

// Works on a copy like `withMain`, but puts whole rows in place. Two entries with the same owner
// and attribute would leave only the later one, so several rows for one model need different
// attributes, as the three of PriestWaistband have.
constexpr auto withOwn(auto rolls, const auto& ownRolls) {
    // `row.attr` picks the place, so the stored row still agrees with its position. An own row for
    // a resistance would not build, as those two lie beyond the rolled attributes.
    for (const auto& [owner, row] : ownRolls)
        rolls[static_cast<int>(owner)].values[static_cast<int>(row.attr)] = row;
    return rolls;
}

// Weapons need a step more than the other categories, hence the lambda that is called on the spot.
// Own rows go in after the main ones: in the other order, an own attack row would have its base,
// step chance and step overwritten by `withMain`.
constexpr auto WeaponRolls = [] {
    auto rolls = withOwn(withMain(shared<Weapon::Count>(WeaponCommon), Atk, WeaponAttack), WeaponOwn);
    // Skill is a weapon type without attributes to roll, yet it would have received the shared
    // rows like any other. Each row keeps its `attr` and has all else set to zero. The zero base
    // and step matter as well as the chance: a draw of 0 still meets a chance of 0, and then gives
    // a value of 0.
    for (RollRow& row : rolls[static_cast<int>(Weapon::Type::Skill)].values)
        row = {row.attr};
    return rolls;
}();
// Helms, armor and legs vary only in defence, so they have no table of own rows and the two nested
// calls are enough.
constexpr auto HelmRolls = withMain(shared<Helm::Count>(HelmCommon), Def, HelmDefence);
constexpr auto ArmorRolls = withMain(shared<Armor::Count>(ArmorCommon), Def, ArmorDefence);
constexpr auto LegsRolls = withMain(shared<Legs::Count>(LegsCommon), Def, LegsDefence);
// The one category that skips `withMain`, as `AccCommon` has no main attribute.
constexpr auto AccRolls = withOwn(shared<Acc::Count>(AccCommon), AccOwn);

} // namespace

// Joins the five arrays under their categories. The views point into those arrays, which works
// because they are `constexpr` at namespace scope and so exist for the whole run. For example, the
// category Weapon, the model Dagger and the attribute Atk lead to a base of 150.
constexpr Column<Item::Category, View<RollRows>, Item::CategoryCount> AttrUniques = [] {
    // Starts with empty views, and a category that is not set below keeps its empty one. Code that
    // goes through all categories has to check the size before it indexes by model.
    Column<Item::Category, View<RollRows>, Item::CategoryCount> all{};
    // `rolls` must stay a reference. A by-value parameter would leave the view pointing at a copy
    // that is gone when the call returns, and the constant initialiser would be rejected.
    const auto set = [&](Item::Category category, const auto& rolls) {
        // Stores the address and the number of models without copying any rows. The size is the
        // category's `Count`, so a valid model number is a valid index.
        all.values[static_cast<int>(category)] = View<RollRows>(rolls.data(), rolls.size());
    };
    set(Item::Category::Weapon, WeaponRolls);
    set(Item::Category::Helm, HelmRolls);
    set(Item::Category::Armor, ArmorRolls);
    set(Item::Category::Legs, LegsRolls);
    set(Item::Category::Acc, AccRolls);
    return all;
}();

} // namespace Master::EquipProperty
