/*
 * Holds what each chest can drop and which chests belong to which depth, all worked out by the
 * compiler. A floor leads to a band, the band's entry in `GeneralTypes`, `BossTypes` or
 * `RareTypes` leads to a chest `Type`, and that type indexes `Items` for the loot and `LogicType`
 * for the class of chest. Floor 23, for example, lies in band 4, whose normal chest is `N21`, with
 * a Katana at 300 per mille. Two private tables feed these columns: `Rows`, one entry per chest
 * type and checked for order, and `Bands`, one entry per five floors and checked for length only.
 */
#include "masterdata/Treasure.hpp"

#include "masterdata/Acc.hpp"
#include "masterdata/Armor.hpp"
#include "masterdata/Helm.hpp"
#include "masterdata/Legs.hpp"
#include "masterdata/Resource.hpp"
#include "masterdata/Table.hpp"
#include "masterdata/Weapon.hpp"

namespace Master::Treasure {
namespace {

using Item::Gold;
using enum Resource::Type;
using enum Weapon::Type;
using enum Helm::Type;
using enum Armor::Type;
using enum Legs::Type;
using enum Acc::Type;

// The bare item names in the rows come from six enums opened by `using enum`, so a name used there
// must belong to just one of them; the chest types keep their `Type::` prefix. Rows share nothing,
// even where they look alike: `N1` and `R1` hold equal lists, and an edit to one leaves the other
// as it is.
struct Row {
    // Its number is the row's index and also decides the chest's class through `LogicType`, so a
    // new group of floors has to come in as a full run of three: normal, rare, boss. `N31`, `R31`
    // and `B35` are 18, 19 and 20.
    Type kind;
    // An `initializer_list` lets each chest have a list of its own length, and the array behind it
    // lives as long as `Rows`, which is the whole program. The chances in one list are not shares
    // of a single roll: those of `N1` add up to 3000 per mille. An item may occur more than once,
    // as Gold does in every list, so an entry can't be identified by its item. Entries such as
    // {300, Cap} name no amounts and take what `LootRow` gives for omitted ones.
    std::initializer_list<LootRow> loot;
};

// clang-format off
// Each entry: {chance per mille, what, least, most}
constexpr Row Rows[]{
    {Type::N1, {
        {1000, Gold, 1, 10}, {300, Gold, 1, 10}, {200, Gold, 1, 10}, {300, Cap}, {300, Shirt}, {300, LongPants},
        {300, Dagger}, {300, Longsword}}},
    {Type::R1, {
        {1000, Gold, 1, 10}, {300, Gold, 1, 10}, {200, Gold, 1, 10}, {300, Cap}, {300, Shirt}, {300, LongPants},
        {300, Dagger}, {300, Longsword}}},
    {Type::B5, {
        {1000, Gold, 1, 10}, {400, Gold, 1, 10}, {300, Gold, 1, 10}, {50, Transtone, 1, 1}, {400, Cap}, {400, Shirt},
        {400, LongPants}, {400, Dagger}, {400, Longsword}, {400, SilverRing}}},
    {Type::N6, {
        {1000, Gold, 1, 20}, {300, Gold, 1, 20}, {200, Gold, 1, 20}, {100, Transtone, 1, 1}, {300, WoodenHelm},
        {300, WoodenArmor}, {300, WoodenLegs}, {400, Longsword}, {300, SilverRing}}},
    {Type::R6, {
        {1000, Gold, 1, 20}, {300, Gold, 1, 20}, {200, Gold, 1, 20}, {100, Transtone, 1, 1}, {300, WoodenHelm},
        {300, WoodenArmor}, {300, WoodenLegs}, {400, Longsword}, {300, SilverRing}}},
    {Type::B10, {
        {1000, Gold, 1, 20}, {400, Gold, 1, 20}, {300, Gold, 1, 20}, {200, Gold, 1, 20}, {100, Transtone, 1, 1},
        {50, Transtone, 1, 1}, {400, WoodenHelm}, {400, WoodenArmor}, {400, WoodenLegs}, {500, Longsword},
        {400, SilverRing}}},
    {Type::N11, {
        {1000, Gold, 1, 20}, {300, Gold, 1, 20}, {200, Gold, 1, 20}, {100, Transtone, 1, 1}, {300, IronAxe},
        {300, LeatherCap}, {300, LeatherArmor}, {300, LeatherLegs}}},
    {Type::R11, {
        {1000, Gold, 1, 20}, {300, Gold, 1, 20}, {200, Gold, 1, 20}, {100, Transtone, 1, 1}, {300, IronAxe},
        {300, LeatherCap}, {300, LeatherArmor}, {300, LeatherLegs}}},
    {Type::B15, {
        {1000, Gold, 1, 20}, {400, Gold, 1, 20}, {300, Gold, 1, 20}, {200, Gold, 1, 20}, {100, Transtone, 1, 1},
        {50, Transtone, 1, 1}, {400, LeatherCap}, {400, LeatherArmor}, {400, LeatherLegs}}},
    {Type::N16, {
        {1000, Gold, 1, 20}, {300, Gold, 1, 20}, {200, Gold, 1, 20}, {100, Transtone, 1, 1}, {300, Baselard},
        {300, Scimitar}}},
    {Type::R16, {
        {1000, Gold, 1, 20}, {300, Gold, 1, 20}, {200, Gold, 1, 20}, {100, Transtone, 1, 1}, {300, Baselard},
        {300, Scimitar}}},
    {Type::B20, {
        {1000, Gold, 1, 20}, {400, Gold, 1, 20}, {300, Gold, 1, 20}, {200, Gold, 1, 20}, {100, Transtone, 1, 1},
        {50, Transtone, 1, 1}, {300, IronHelm}, {300, IronArmor}, {300, IronLegs}, {300, GoldNecklace}, {400, Baselard},
        {400, Scimitar}}},
    {Type::N21, {
        {1000, Gold, 1, 30}, {300, Gold, 1, 30}, {200, Gold, 1, 30}, {100, Transtone, 1, 1}, {300, Katana},
        {300, LongBow}, {300, BraveRod}}},
    {Type::R21, {
        {1000, Gold, 1, 30}, {300, Gold, 1, 30}, {200, Gold, 1, 30}, {100, Transtone, 1, 1}, {300, Katana},
        {300, LongBow}, {300, BraveRod}}},
    {Type::B25, {
        {1000, Gold, 1, 30}, {400, Gold, 1, 30}, {300, Gold, 1, 30}, {200, Gold, 1, 30}, {100, Transtone, 1, 1},
        {50, Transtone, 1, 1}, {100, IronKnuckle}, {300, Katana}, {300, LongBow}, {300, BraveRod}}},
    {Type::N26, {
        {1000, Gold, 1, 30}, {300, Gold, 1, 30}, {200, Gold, 1, 30}, {100, Transtone, 1, 1}, {300, BattleAxe},
        {300, HighBoneHelm}, {300, HighBoneArmor}, {300, HighBoneLegs}}},
    {Type::R26, {
        {1000, Gold, 1, 30}, {300, Gold, 1, 30}, {200, Gold, 1, 30}, {100, Transtone, 1, 1}, {300, BattleAxe},
        {300, HighBoneHelm}, {300, HighBoneArmor}, {300, HighBoneLegs}}},
    {Type::B30, {
        {1000, Gold, 1, 30}, {400, Gold, 1, 30}, {300, Gold, 1, 30}, {200, Gold, 1, 30}, {100, Transtone, 1, 1},
        {50, Transtone, 1, 1}, {300, BattleAxe}, {300, HighBoneHelm}, {300, HighBoneArmor}, {300, HighBoneLegs}}},
    {Type::N31, {
        {1000, Gold, 1, 40}, {300, Gold, 1, 40}, {200, Gold, 1, 40}, {100, Transtone, 1, 1}, {300, BastardSword},
        {300, BattleBow}, {100, InsectHelm}, {100, InsectArmor}, {100, InsectLegs}}},
    {Type::R31, {
        {1000, Gold, 1, 40}, {300, Gold, 1, 40}, {200, Gold, 1, 40}, {100, Transtone, 1, 1}, {300, BastardSword},
        {300, BattleBow}, {200, InsectHelm}, {200, InsectArmor}, {200, InsectLegs}}},
    {Type::B35, {
        {1000, Gold, 1, 40}, {400, Gold, 1, 40}, {300, Gold, 1, 40}, {200, Gold, 1, 40}, {100, Transtone, 1, 1},
        {50, Transtone, 1, 1}, {300, BastardSword}, {300, BattleBow}, {300, InsectHelm}, {300, InsectArmor},
        {300, InsectLegs}}},
    {Type::N36, {
        {1000, Gold, 1, 40}, {300, Gold, 1, 40}, {200, Gold, 1, 40}, {100, Transtone, 1, 1}, {300, Keris},
        {300, Halbert}, {300, WizardRod}, {300, Circlet}, {300, WizardBoots}}},
    {Type::R36, {
        {1000, Gold, 1, 40}, {300, Gold, 1, 40}, {200, Gold, 1, 40}, {100, Transtone, 1, 1}, {300, Keris},
        {300, Halbert}, {300, WizardRod}, {300, Circlet}, {300, WizardBoots}}},
    {Type::B40, {
        {1000, Gold, 1, 40}, {400, Gold, 1, 40}, {300, Gold, 1, 40}, {200, Gold, 1, 40}, {100, Transtone, 1, 1},
        {50, Transtone, 1, 1}, {300, PriestWaistband}, {300, Keris}, {300, Halbert}, {300, WizardRod}, {300, Circlet},
        {300, WizardBoots}}},
    {Type::N41, {
        {1000, Gold, 1, 50}, {300, Gold, 1, 50}, {200, Gold, 1, 50}, {100, Transtone, 1, 1}, {300, ElvenBow},
        {300, FurCoat}}},
    {Type::R41, {
        {1000, Gold, 1, 50}, {300, Gold, 1, 50}, {200, Gold, 1, 50}, {100, Transtone, 1, 1}, {300, ElvenBow},
        {300, FurCoat}}},
    {Type::B45, {
        {1000, Gold, 1, 50}, {400, Gold, 1, 50}, {300, Gold, 1, 50}, {200, Gold, 1, 50}, {100, Transtone, 1, 1},
        {50, Transtone, 1, 1}, {300, PowerRing}, {300, ElvenBow}, {300, FurCoat}}},
    {Type::N46, {
        {1000, Gold, 1, 50}, {300, Gold, 1, 50}, {200, Gold, 1, 50}, {100, Transtone, 1, 1}, {50, Claymore},
        {300, HolyRod}, {200, SteelHelm}, {200, SteelArmor}, {200, SteelLegs}}},
    {Type::R46, {
        {1000, Gold, 1, 50}, {300, Gold, 1, 50}, {200, Gold, 1, 50}, {100, Transtone, 1, 1}, {50, Claymore},
        {300, HolyRod}, {200, SteelHelm}, {200, SteelArmor}, {200, SteelLegs}}},
    {Type::B50, {
        {1000, Gold, 1, 50}, {400, Gold, 1, 50}, {300, Gold, 1, 50}, {200, Gold, 1, 50}, {100, Transtone, 1, 1},
        {50, Transtone, 1, 1}, {300, Claymore}, {300, HolyRod}, {300, SteelHelm}, {300, SteelArmor}, {300, SteelLegs}}},
    {Type::N51, {
        {1000, Gold, 1, 70}, {300, Gold, 1, 70}, {200, Gold, 1, 70}, {100, Transtone, 1, 1}, {100, MerisRobe},
        {50, EarthAxe}, {50, HeavyBow}, {10, IndomitableLegs}, {10, MinotaurusAxe}}},
    {Type::R51, {
        {1000, Gold, 1, 70}, {300, Gold, 1, 70}, {200, Gold, 1, 70}, {100, Transtone, 1, 1}, {100, MerisRobe},
        {50, EarthAxe}, {50, HeavyBow}, {10, IndomitableLegs}, {10, MinotaurusAxe}}},
    {Type::B55, {
        {1000, Gold, 1, 70}, {400, Gold, 1, 70}, {300, Gold, 1, 70}, {200, Gold, 1, 70}, {100, Transtone, 1, 1},
        {150, MerisRobe}, {100, EarthAxe}, {100, HeavyBow}, {20, IndomitableLegs}, {20, MinotaurusAxe}}},
    {Type::N61, {
        {1000, Gold, 1, 80}, {300, Gold, 1, 80}, {200, Gold, 1, 80}, {100, Transtone, 1, 1}, {100, MithrilArmor},
        {100, MithrilLegs}, {100, MithrilHelm}, {50, MithrilRapier}, {50, Flamberge}, {10, DemonHorn},
        {10, MagicEarring}}},
    {Type::R61, {
        {1000, Gold, 1, 80}, {300, Gold, 1, 80}, {200, Gold, 1, 80}, {100, Transtone, 1, 1}, {100, MithrilArmor},
        {100, MithrilLegs}, {100, MithrilHelm}, {50, MithrilRapier}, {50, Flamberge}, {10, DemonHorn},
        {10, MagicEarring}}},
    {Type::B65, {
        {1000, Gold, 1, 80}, {400, Gold, 1, 80}, {300, Gold, 1, 80}, {200, Gold, 1, 80}, {100, Transtone, 1, 1},
        {150, MithrilArmor}, {150, MithrilLegs}, {150, MithrilHelm}, {100, MithrilRapier}, {100, Flamberge},
        {15, DemonHorn}, {15, MagicEarring}}},
    {Type::N71, {
        {1000, Gold, 1, 90}, {300, Gold, 1, 90}, {200, Gold, 1, 90}, {200, Gold, 1, 90}, {100, Transtone, 1, 1},
        {50, MagiDefender}, {50, DemonArmor}, {50, SorcererLegs}, {50, DemonLegs}, {50, FireResister}, {10, Raikiri},
        {10, FireLegs}, {1, FireArmor}, {1, Rainbow}}},
    {Type::R71, {
        {1000, Gold, 1, 90}, {300, Gold, 1, 90}, {200, Gold, 1, 90}, {200, Gold, 1, 90}, {100, Transtone, 1, 1},
        {100, MagiDefender}, {100, DemonArmor}, {100, SorcererLegs}, {100, DemonLegs}, {100, FireResister},
        {50, Raikiri}, {50, FireLegs}, {5, FireArmor}, {5, Rainbow}}},
    {Type::B75, {
        {1000, Gold, 1, 90}, {400, Gold, 1, 90}, {300, Gold, 1, 90}, {200, Gold, 1, 90}, {200, Gold, 1, 90},
        {100, Transtone, 1, 1}, {150, MagiDefender}, {150, DemonArmor}, {150, SorcererLegs}, {150, DemonLegs},
        {150, FireResister}, {100, Raikiri}, {100, FireLegs}, {10, FireArmor}, {10, Rainbow}}},
    {Type::N81, {
        {1000, Gold, 1, 90}, {300, Gold, 1, 90}, {200, Gold, 1, 90}, {200, Gold, 1, 90}, {100, Transtone, 1, 1},
        {50, MagiDefender}, {50, DemonArmor}, {50, SorcererLegs}, {50, DemonLegs}, {50, FireResister}, {10, Raikiri},
        {10, FireLegs}, {1, FireArmor}, {1, Rainbow}}},
    {Type::R81, {
        {1000, Gold, 1, 90}, {300, Gold, 1, 90}, {200, Gold, 1, 90}, {200, Gold, 1, 90}, {100, Transtone, 1, 1},
        {100, MagiDefender}, {100, DemonArmor}, {100, SorcererLegs}, {100, DemonLegs}, {100, FireResister},
        {50, Raikiri}, {50, FireLegs}, {5, FireArmor}, {5, Rainbow}}},
    {Type::B85, {
        {1000, Gold, 1, 90}, {400, Gold, 1, 90}, {300, Gold, 1, 90}, {200, Gold, 1, 90}, {200, Gold, 1, 90},
        {100, Transtone, 1, 1}, {150, MagiDefender}, {150, DemonArmor}, {150, SorcererLegs}, {150, DemonLegs},
        {150, FireResister}, {100, Raikiri}, {100, FireLegs}, {10, FireArmor}, {10, Rainbow}}},
    {Type::N91, {
        {1000, Gold, 1, 100}, {300, Gold, 1, 100}, {200, Gold, 1, 100}, {200, Gold, 1, 100}, {200, Gold, 1, 100},
        {100, Transtone, 1, 1}, {50, GuilotineSword}, {1, GuilotineCloak}, {50, SageRod}, {50, MagicHat},
        {10, IceBracelet}, {1, SasquatchBoots}}},
    {Type::R91, {
        {1000, Gold, 1, 100}, {300, Gold, 1, 100}, {200, Gold, 1, 100}, {200, Gold, 1, 100}, {200, Gold, 1, 100},
        {100, Transtone, 1, 1}, {100, GuilotineSword}, {5, GuilotineCloak}, {100, SageRod}, {100, MagicHat},
        {50, IceBracelet}, {5, SasquatchBoots}}},
    {Type::B95, {
        {1000, Gold, 1, 100}, {400, Gold, 1, 100}, {300, Gold, 1, 100}, {200, Gold, 1, 100}, {200, Gold, 1, 100},
        {200, Gold, 1, 100}, {100, Transtone, 1, 1}, {150, GuilotineSword}, {10, GuilotineCloak}, {150, SageRod},
        {150, MagicHat}, {100, IceBracelet}, {10, SasquatchBoots}}},
};
// clang-format on

struct Band {
    // All three fields have the same type, so two values swapped in a row still compile. The order
    // here is general, boss, rare, unlike the normal, rare, boss of the enum. `Band` has no `kind`
    // either, so `Pick` skips its position check, and only the place in `Bands` says which floors
    // a row serves: row 0 is for floors 1 to 5, row 1 for floors 6 to 10.
    Type general;
    // A B name carries the floor that closes its group of five, an N or R name the one that opens
    // it. Row 4, for floors 21 to 25, therefore has `B25` beside `N21` and `R21`.
    Type boss;
    // Has to be an R type, because `LogicType` is worked out from the type itself and not from the
    // field it stands in. An N type put here would still report `NormalLogic`.
    Type rare;
};

// clang-format off
constexpr Band Bands[]{
  // general    boss       rare
    {Type::N1,  Type::B5,  Type::R1},
    {Type::N6,  Type::B10, Type::R6},
    {Type::N11, Type::B15, Type::R11},
    {Type::N16, Type::B20, Type::R16},
    {Type::N21, Type::B25, Type::R21},
    {Type::N26, Type::B30, Type::R26},
    {Type::N31, Type::B35, Type::R31},
    {Type::N36, Type::B40, Type::R36},
    {Type::N41, Type::B45, Type::R41},
    {Type::N46, Type::B50, Type::R46},
    {Type::N46, Type::B50, Type::R51},
    {Type::N51, Type::B50, Type::R51},
    {Type::N61, Type::B65, Type::R61},
    {Type::N61, Type::B65, Type::R61},
    {Type::N71, Type::B75, Type::R71},
    {Type::N71, Type::B75, Type::R71},
    {Type::N81, Type::B85, Type::R81},
    {Type::N81, Type::B85, Type::R81},
    {Type::N91, Type::B95, Type::R91},
    {Type::N91, Type::B95, Type::R91},
};
// clang-format on

} // namespace

// Works because the enum repeats normal, rare, boss without a break from 0, in step with the
// constants 0, 1 and 2. `N46` is 27 and gives 0, `R46` is 28 and gives 1, `B50` is 29 and gives 2.
// One enumerator too many or too few in the middle would shift the class of every chest after it,
// and the build would not notice as long as rows and enum still agree. `Pick` takes the lambda
// like a member pointer, since `std::invoke` calls either with the row.
constexpr PerKind<int> LogicType = Pick{Rows, [](const Row& row) { return static_cast<int>(row.kind) % 3; }};
// The explicit `T(...)` in `Pick` turns each list into a `View<LootRow>`, one type for lists of
// different lengths, so that they fit in one column. Every list opens with Gold at 1000 per mille,
// the full chance; keep such an entry if a chest must not come up empty. Better chests differ
// mostly in the chances: Raikiri has 10 per mille in `N71`, 50 in `R71` and 100 in `B75`.
constexpr PerKind<View<LootRow>> Items = Pick{Rows, &Row::loot};
// Indexed by band, not by chest type. Floor f belongs to band (f - 1) / 5 in whole numbers: floor
// 100 gives 99 / 5 = 19, the last entry. Floor 140 would give 27, past the end, so the index has
// to be capped at `BandCount` - 1 before the lookup; the list itself does no such thing.
constexpr List<Type, BandCount> GeneralTypes = Pick{Bands, &Band::general};
// A type may stand in several bands, so a chest type does not lead back to one band: `B65` serves
// bands 12 and 13, which are floors 61 to 70.
constexpr List<Type, BandCount> BossTypes = Pick{Bands, &Band::boss};
// `Pick` carries the length of `Bands` in its own type and converts only to a column of that same
// length. A further band therefore needs `BandCount` raised as well, or all three of these lists
// stop compiling.
constexpr List<Type, BandCount> RareTypes = Pick{Bands, &Band::rare};

} // namespace Master::Treasure
