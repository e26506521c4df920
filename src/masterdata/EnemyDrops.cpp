/*
 * Lists what each kind of monster can drop and publishes it as `Drops`, one view of loot rows per
 * kind. `Rows` is the table to edit: one entry per enumerator, in the enum's order, each with a
 * list of its own length. `Pick` then takes the `loot` member out of the rows to form the column,
 * so a reader of `Drops` goes straight from a kind to its list. Everything is built as constant
 * data, so there is no start-up step and no order of initialisation to respect.
 */
#include "masterdata/Enemy.hpp"

#include "masterdata/Acc.hpp"
#include "masterdata/Armor.hpp"
#include "masterdata/Helm.hpp"
#include "masterdata/Legs.hpp"
#include "masterdata/Resource.hpp"
#include "masterdata/Table.hpp"
#include "masterdata/Treasure.hpp"
#include "masterdata/Weapon.hpp"

namespace Master::Enemy {
namespace {

using Item::Gold;
using enum Resource::Type;
using enum Weapon::Type;
using enum Helm::Type;
using enum Armor::Type;
using enum Legs::Type;
using enum Acc::Type;
using Soul = Type;
using Chest = Treasure::Type;

// One monster with its whole list. The list may name the same thing more than once, and such rows
// stay separate: HellSlime has three rows of SoftEye at 100 each, and BrokenGolem has four of
// Transtone at 500, 300, 100 and 10. The chances of a list are not shares of one whole either.
// Slime's add up to 2146 per mille, so a new row does not need its chance taken from the others.
struct Row {
    // The monster that drops the loot. `Soul` is an alias of this same enum, so each list names
    // its own monster twice, once here and once in its soul row. The compiler accepts any kind in
    // either place, so an entry copied to start a new monster needs both changed. The soul row has
    // a chance of 3 in each list but Hornet's, where it is 1.
    Type kind;
    // Item names stand here without their enum because of the `using enum` lines above, which also
    // means that two of those enums cannot share an enumerator name: the two declarations would
    // conflict and stop the build. Souls and chests keep a prefix. Many equipment rows give only
    // chance and item, as in `{100, Dagger}`, and leave the amounts to `LootRow`, while `{50,
    // Gold, 1, 10}` spells out a range of 1 to 10. The braces' backing arrays live as long as
    // `Rows` itself, which is static, so views of them stay valid for the whole run.
    std::initializer_list<LootRow> loot;
};

// clang-format off
// Each entry: {chance per mille, what, least, most}
constexpr Row Rows[]{
    {Type::Slime, {
        {100, Dagger}, {300, Stringy, 1, 1}, {40, Stringy, 1, 1}, {300, Oil, 1, 1}, {100, Oil, 1, 1},
        {3, Soul::Slime, 1, 1}, {999, Chest::R1}, {4, SeedWheat, 1, 1}, {200, Cap}, {50, Shirt}, {50, LongPants}}},
    {Type::Rat, {
        {50, Gold, 1, 10}, {20, RatTail, 1, 1}, {3, Soul::Rat, 1, 1}, {999, Chest::R1}, {10, BeastMeat, 1, 1},
        {4, SeedWheat, 1, 1}, {4, SeedCarrot, 1, 1}, {4, SeedCabbage, 1, 1}, {2, SeedLettuce, 1, 1},
        {2, SeedTomato, 1, 1}, {1, SeedPotato, 1, 1}, {300, Dagger}, {100, Longsword}, {100, Cap}, {100, Shirt},
        {100, LongPants}}},
    {Type::Bigpudy, {
        {900, Gold, 1, 20}, {600, Gold, 1, 20}, {300, Gold, 1, 10}, {300, Oil, 1, 1}, {300, Oil, 1, 1},
        {300, Stringy, 1, 1}, {40, Stringy, 1, 1}, {3, Soul::Bigpudy, 1, 1}, {10, SeedWheat, 1, 1},
        {5, SeedCarrot, 1, 1}, {5, SeedCabbage, 1, 1}, {3, SeedLettuce, 1, 1}, {3, SeedTomato, 1, 1},
        {1, SeedPotato, 1, 1}, {200, Cap}, {200, Shirt}, {200, LongPants}, {400, Longsword}, {999, Chest::B5}}},
    {Type::HellSlime, {
        {900, Gold, 1, 40}, {600, Gold, 1, 80}, {300, Gold, 1, 160}, {100, SoftEye, 1, 1}, {100, SoftEye, 1, 1},
        {100, SoftEye, 1, 1}, {3, Soul::HellSlime, 1, 1}, {10, SeedWheat, 1, 1}, {5, SeedCarrot, 1, 1},
        {5, SeedCabbage, 1, 1}, {3, SeedLettuce, 1, 1}, {3, SeedTomato, 1, 1}, {1, SeedPotato, 1, 1}, {200, SlimeRod}}},
    {Type::Zombie, {
        {100, Gold, 1, 20}, {50, RottenMeat, 1, 1}, {3, Soul::Zombie, 1, 1}, {999, Chest::R6}, {200, WoodenLegs},
        {100, Shirt}, {300, Longsword}}},
    {Type::Skeleton, {
        {100, Gold, 1, 20}, {20, DurableBone, 1, 1}, {3, Soul::Skeleton, 1, 1}, {999, Chest::R6}, {50, BoneHelm},
        {50, BoneArmor}, {50, BoneLegs}, {250, WoodenArmor}, {200, Shirt}, {300, Longsword}, {200, SilverRing}}},
    {Type::Golem, {
        {100, Gold, 1, 20}, {250, Transtone, 1, 1}, {100, Transtone, 1, 1}, {3, Soul::Golem, 1, 1}}},
    {Type::SkeletonSoldier, {
        {900, Gold, 1, 60}, {600, Gold, 1, 40}, {300, Gold, 1, 20}, {40, DurableBone, 1, 1},
        {3, Soul::SkeletonSoldier, 1, 1}, {999, Chest::B10}, {500, WoodenHelm}, {250, WoodenArmor}, {250, WoodenLegs},
        {100, BoneHelm}, {100, BoneArmor}, {100, BoneLegs}}},
    {Type::BrokenGolem, {
        {900, Gold, 1, 40}, {900, Gold, 1, 40}, {600, Gold, 1, 80}, {600, Gold, 1, 80}, {300, Gold, 1, 120},
        {300, Gold, 1, 120}, {500, Transtone, 1, 1}, {300, Transtone, 1, 1}, {100, Transtone, 1, 1},
        {10, Transtone, 1, 1}, {50, Circuit, 1, 1}, {10, Circuit, 1, 1}, {3, Soul::BrokenGolem, 1, 1}}},
    {Type::PoisonSlime, {
        {300, Stringy, 1, 1}, {200, Oil, 1, 1}, {60, Oil, 1, 1}, {3, Soul::PoisonSlime, 1, 1}, {999, Chest::R11},
        {10, SlimeRod}, {100, PoisonDagger}}},
    {Type::HellHound, {
        {300, Gold, 1, 10}, {20, Fur, 1, 1}, {3, Soul::HellHound, 1, 1}, {999, Chest::R11}, {5, MonsterMeat, 1, 1},
        {10, BeastMeat, 1, 1}, {250, LeatherCap}, {250, LeatherLegs}, {250, LeatherArmor}}},
    {Type::Orc, {
        {300, Gold, 1, 10}, {300, Gold, 1, 10}, {3, Soul::Orc, 1, 1}, {999, Chest::R11}, {4, SeedWheat, 1, 1},
        {4, SeedCarrot, 1, 1}, {4, SeedCabbage, 1, 1}, {2, SeedLettuce, 1, 1}, {2, SeedTomato, 1, 1},
        {1, SeedPotato, 1, 1}, {50, OrcBelt}, {40, WoodRod}, {10, MagicWand}}},
    {Type::OrcWarrior, {
        {300, Gold, 1, 20}, {200, Gold, 1, 10}, {10, Transtone, 1, 1}, {20, OrcFang, 1, 1}, {3, Soul::OrcWarrior, 1, 1},
        {999, Chest::R16}, {100, IronAxe}, {100, OrcHelm}, {50, OrcBelt}, {80, WoodRod}, {20, MagicWand},
        {10, Baselard}, {10, Scimitar}}},
    {Type::OrcZombie, {
        {900, Gold, 1, 40}, {900, Gold, 1, 40}, {600, Gold, 1, 100}, {600, Gold, 1, 100}, {300, Gold, 1, 160},
        {300, Gold, 1, 160}, {10, Transtone, 1, 1}, {100, OrcFang, 1, 1}, {100, OrcFang, 1, 1}, {100, RottenMeat, 1, 1},
        {100, RottenMeat, 1, 1}, {100, RottenMeat, 1, 1}, {100, RottenMeat, 1, 1}, {3, Soul::OrcZombie, 1, 1},
        {200, OrcBelt}, {200, IronAxe}, {20, Baselard}, {20, Scimitar}}},
    {Type::OrcArcher, {
        {200, Gold, 1, 10}, {100, Gold, 1, 16}, {3, Soul::OrcArcher, 1, 1}, {999, Chest::R16}, {50, OrcBelt},
        {200, WoodenBow}, {50, IronLegs}}},
    {Type::OrcLord, {
        {400, Gold, 1, 20}, {200, Gold, 1, 20}, {100, Gold, 1, 40}, {100, OrcFang, 1, 1}, {50, OrcFang, 1, 1},
        {10, Transtone, 1, 1}, {3, Soul::OrcLord, 1, 1}, {999, Chest::B20}, {100, OrcBelt}, {200, OrcHelm},
        {800, IronHelm}, {800, IronArmor}, {100, IronLegs}, {80, IronAxe}, {80, WoodRod}, {20, MagicWand},
        {200, Baselard}, {200, Scimitar}}},
    {Type::MotherOrc, {
        {900, Gold, 1, 60}, {900, Gold, 1, 60}, {600, Gold, 1, 100}, {600, Gold, 1, 100}, {300, Gold, 1, 160},
        {300, Gold, 1, 160}, {100, OrcFang, 1, 1}, {100, OrcFang, 1, 1}, {100, OrcFang, 1, 1}, {10, Transtone, 1, 1},
        {3, Soul::MotherOrc, 1, 1}, {200, OrcHelm}, {200, OrcBelt}, {500, Baselard}, {500, Scimitar}, {200, MagicWand},
        {100, IronLegs}, {500, GoldNecklace}}},
    {Type::Blob, {
        {100, Stringy, 1, 1}, {100, Oil, 1, 1}, {40, Oil, 1, 1}, {50, Moss, 1, 1}, {20, Moss, 1, 1}, {10, Moss, 1, 1},
        {3, Soul::Blob, 1, 1}, {999, Chest::R21}}},
    {Type::Spider, {
        {400, Gold, 1, 10}, {20, Yarn, 1, 1}, {3, Soul::Spider, 1, 1}, {999, Chest::R21}, {5, SeedWheat, 1, 1},
        {3, SeedCarrot, 1, 1}, {3, SeedCabbage, 1, 1}, {100, LongBow, 1, 1}, {10, SpiderEyes}}},
    {Type::Gorm, {
        {400, Gold, 1, 20}, {50, ThinLeather, 1, 1}, {3, Soul::Gorm, 1, 1}, {999, Chest::R21}, {5, MonsterMeat, 1, 1},
        {2, SeedLettuce, 1, 1}, {2, SeedTomato, 1, 1}, {2, SeedPotato, 1, 1}, {100, Katana, 1, 1}, {50, BraveRod, 1, 1}}},
    {Type::PetitDemon, {
        {400, Gold, 1, 10}, {150, Gold, 1, 40}, {50, Gold, 1, 40}, {10, Transtone, 1, 1}, {3, Soul::PetitDemon, 1, 1},
        {999, Chest::B25}, {50, MonsterMeat, 1, 1}, {200, Katana, 1, 1}, {400, BraveRod, 1, 1}, {200, IronKnuckle}}},
    {Type::Peirugi, {
        {400, Gold, 1, 10}, {400, Gold, 1, 10}, {150, Gold, 1, 40}, {150, Gold, 1, 40}, {50, Gold, 1, 40},
        {50, Gold, 1, 40}, {10, Transtone, 1, 1}, {3, Soul::Peirugi, 1, 1}, {50, MonsterMeat, 1, 1},
        {200, Katana, 1, 1}, {500, BraveRod, 1, 1}}},
    {Type::SkeletonKnight, {
        {300, Gold, 1, 10}, {150, Gold, 1, 40}, {40, DurableBone, 1, 1}, {3, Soul::SkeletonKnight, 1, 1},
        {999, Chest::R26}, {100, BattleAxe}, {100, HighBoneHelm}, {100, HighBoneArmor}, {100, HighBoneLegs}}},
    {Type::SkeletonMage, {
        {300, Gold, 1, 10}, {100, Gold, 1, 50}, {40, DurableBone, 1, 1}, {3, Soul::SkeletonMage, 1, 1},
        {999, Chest::R26}, {50, HighBoneHelm}, {50, HighBoneArmor}, {50, HighBoneLegs}}},
    {Type::DreadSpider, {
        {400, Gold, 1, 10}, {150, Gold, 1, 50}, {50, Gold, 1, 60}, {40, Yarn, 1, 1}, {10, Transtone, 1, 1},
        {3, Soul::DreadSpider, 1, 1}, {999, Chest::B30}, {100, SpiderEyes}, {50, HighBoneLegs}}},
    {Type::CurseSpider, {
        {400, Gold, 1, 10}, {400, Gold, 1, 10}, {250, Gold, 1, 40}, {250, Gold, 1, 40}, {150, Gold, 1, 70},
        {150, Gold, 1, 70}, {50, Gold, 1, 80}, {50, Gold, 1, 80}, {50, Yarn, 1, 1}, {10, Transtone, 1, 1},
        {3, Soul::CurseSpider, 1, 1}, {500, SpiderEyes}, {200, HighBoneLegs}, {100, InsectLegs}}},
    {Type::Snail, {
        {200, Iron}, {10, Transtone, 1, 1}, {3, Soul::Snail, 1, 1}, {999, Chest::R31}, {150, InsectArmor},
        {150, SnailArmor}}},
    {Type::Hornet, {
        {350, Gold, 1, 10}, {100, Honey, 1, 1}, {25, Honey, 1, 1}, {10, Honey, 1, 1}, {1, Soul::Hornet, 1, 1},
        {999, Chest::R31}, {100, BastardSword}, {200, InsectHelm}}},
    {Type::DeathTrap, {
        {500, Log, 1, 1}, {300, Log, 1, 1}, {3, Soul::DeathTrap, 1, 1}, {999, Chest::R31}, {6, SeedWheat, 1, 1},
        {3, SeedCarrot, 1, 1}, {3, SeedCabbage, 1, 1}, {2, SeedLettuce, 1, 1}, {2, SeedTomato, 1, 1},
        {2, SeedPotato, 1, 1}, {150, BattleBow}}},
    {Type::Lynx, {
        {400, Gold, 1, 10}, {250, Gold, 1, 40}, {150, Gold, 1, 70}, {50, Gold, 1, 80}, {10, Transtone, 1, 1},
        {3, Soul::Lynx, 1, 1}, {999, Chest::B35}, {50, MonsterMeat, 1, 1}, {50, BeastMeat, 1, 1}, {100, BastardSword},
        {300, InsectLegs}}},
    {Type::AcidFang, {
        {400, Gold, 1, 10}, {400, Gold, 1, 10}, {250, Gold, 1, 40}, {250, Gold, 1, 40}, {150, Gold, 1, 70},
        {150, Gold, 1, 70}, {50, Gold, 1, 80}, {50, Gold, 1, 80}, {10, Transtone, 1, 1}, {3, Soul::AcidFang, 1, 1},
        {50, MonsterMeat, 1, 1}, {50, BeastMeat, 1, 1}, {400, BastardSword}, {400, InsectLegs}}},
    {Type::Wraith, {
        {3, Soul::Wraith, 1, 1}, {999, Chest::R36}, {150, Keris}, {50, WizardRod}, {150, Circlet},
        {50, PriestWaistband}}},
    {Type::Ghast, {
        {3, Soul::Ghast, 1, 1}, {999, Chest::R36}, {100, WizardBoots}}},
    {Type::Gargoyle, {
        {400, Gold, 1, 10}, {250, Gold, 1, 40}, {150, Gold, 1, 90}, {50, Gold, 1, 100}, {10, Transtone, 1, 1},
        {3, Soul::Gargoyle, 1, 1}, {999, Chest::B40}, {50, MonsterMeat, 1, 1}, {150, Halbert}, {250, Keris}}},
    {Type::GrimReaper, {
        {400, Gold, 1, 10}, {400, Gold, 1, 10}, {250, Gold, 1, 40}, {250, Gold, 1, 40}, {150, Gold, 1, 90},
        {150, Gold, 1, 90}, {50, Gold, 1, 110}, {50, Gold, 1, 110}, {100, RottenMeat, 1, 1}, {100, RottenMeat, 1, 1},
        {10, Transtone, 1, 1}, {3, Soul::GrimReaper, 1, 1}, {800, Halbert}, {200, WizardRod}, {200, Circlet},
        {200, WizardBoots}, {200, PriestWaistband}}},
    {Type::DeathFrog, {
        {3, Soul::DeathFrog, 1, 1}, {999, Chest::R41}, {5, MonsterMeat, 1, 1}, {10, SeedLettuce, 1, 1},
        {5, SeedTomato, 1, 1}, {5, SeedPotato, 1, 1}, {2, ColdHeart, 1, 1}}},
    {Type::DarkWitch, {
        {300, Gold, 1, 10}, {150, Gold, 1, 40}, {3, Soul::DarkWitch, 1, 1}, {999, Chest::R41}, {100, ElvenBow},
        {150, WizardRod}, {100, FurCoat}, {100, Circlet}, {100, WizardBoots}}},
    {Type::Cyclops, {
        {400, Gold, 1, 10}, {150, Gold, 1, 50}, {50, Gold, 1, 110}, {10, Transtone, 1, 1}, {3, Soul::Cyclops, 1, 1},
        {999, Chest::B45}, {50, MonsterHardMeat, 1, 1}, {1, Claymore}}},
    {Type::Titan, {
        {400, Gold, 1, 10}, {400, Gold, 1, 10}, {250, Gold, 1, 40}, {250, Gold, 1, 40}, {150, Gold, 1, 100},
        {150, Gold, 1, 100}, {50, Gold, 1, 120}, {50, Gold, 1, 120}, {10, Transtone, 1, 1}, {3, Soul::Titan, 1, 1},
        {50, MonsterHardMeat, 1, 1}, {5, Claymore}, {10, SteelHelm}}},
    {Type::Poltergeist, {
        {3, Soul::Poltergeist, 1, 1}, {999, Chest::R46}, {50, ElvenBow}}},
    {Type::Kerberos, {
        {3, Soul::Kerberos, 1, 1}, {40, Fur, 1, 1}, {999, Chest::R46}, {5, RedMeat, 1, 1}, {10, BeastMeat, 1, 1},
        {100, Claymore}, {100, HolyRod}}},
    {Type::BlackKnight, {
        {300, Gold, 1, 10}, {250, Gold, 1, 100}, {10, BlackIron, 1, 1}, {3, Soul::BlackKnight, 1, 1}, {999, Chest::R46},
        {200, Claymore}, {100, HolyRod}, {200, SteelHelm}, {100, SteelArmor}, {150, SteelLegs}, {50, PowerRing}}},
    {Type::FreshWall, {
        {400, Gold, 1, 10}, {400, Gold, 1, 10}, {250, Gold, 1, 60}, {250, Gold, 1, 60}, {150, Gold, 1, 90},
        {150, Gold, 1, 90}, {50, RottenMeat, 1, 1}, {50, RottenMeat, 1, 1}, {50, RottenMeat, 1, 1},
        {10, Transtone, 1, 1}, {10, Transtone, 1, 1}, {3, Soul::FreshWall, 1, 1}, {999, Chest::B50},
        {2, MarbleMeat, 1, 1}, {3, RedMeat, 1, 1}, {50, BeastMeat, 1, 1}, {50, MonsterMeat, 1, 1},
        {50, MonsterHardMeat, 1, 1}, {50, RedMeat, 1, 1}, {300, Claymore}, {200, Claymore}, {200, HolyRod},
        {100, HolyRod}, {300, SteelHelm}, {200, SteelHelm}, {200, SteelArmor}, {100, SteelArmor}, {250, SteelLegs},
        {150, SteelLegs}, {100, PriestWaistband}, {100, PowerRing}, {50, PowerRing}}},
    {Type::SandReaper, {
        {3, Soul::SandReaper, 1, 1}, {999, Chest::R51}, {200, MerisRobe}}},
    {Type::Troll, {
        {3, Soul::Troll, 1, 1}, {999, Chest::R51}, {1, MarbleMeat, 1, 1}, {50, MonsterHardMeat, 1, 1}, {150, EarthAxe}}},
    {Type::Kentauros, {
        {10, Transtone, 1, 1}, {3, Soul::Kentauros, 1, 1}, {999, Chest::B55}, {10, RedMeat, 1, 1},
        {50, BeastMeat, 1, 1}, {150, HeavyBow}}},
    {Type::Minotauros, {
        {10, Transtone, 1, 1}, {10, Transtone, 1, 1}, {3, Soul::Minotauros, 1, 1}, {1, MarbleMeat, 1, 1},
        {50, MonsterHardMeat, 1, 1}, {250, IndomitableLegs}, {150, MinotaurusAxe}}},
    {Type::RubyGolem, {
        {250, Gold, 1, 100}, {200, Gold, 1, 200}, {200, Iron, 1, 1}, {100, Iron, 1, 1}, {50, Iron, 1, 1},
        {50, Transtone, 1, 1}, {200, LavaStone, 1, 1}, {100, LavaStone, 1, 1}, {50, LavaStone, 1, 1},
        {10, SuperLavaStone, 1, 1}, {3, Soul::RubyGolem, 1, 1}, {999, Chest::R61}}},
    {Type::Demon, {
        {150, Gold, 1, 20}, {100, Gold, 1, 100}, {3, Soul::Demon, 1, 1}, {999, Chest::R61}, {1, MarbleMeat, 1, 1},
        {20, RedMeat, 1, 1}, {200, MithrilArmor}, {200, MithrilLegs}, {200, MithrilHelm}, {150, DemonArmor}}},
    {Type::ArcDemon, {
        {300, Gold, 1, 20}, {300, Gold, 1, 20}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50},
        {250, Gold, 1, 50}, {10, Transtone, 1, 1}, {3, Soul::ArcDemon, 1, 1}, {999, Chest::B65}, {3, MarbleMeat, 1, 1},
        {20, RedMeat, 1, 1}, {150, MithrilArmor}, {150, MithrilLegs}, {150, MithrilHelm}, {150, MithrilRapier},
        {150, Flamberge}, {150, DemonArmor}, {150, DemonLegs}}},
    {Type::Saccubus, {
        {300, Gold, 1, 24}, {300, Gold, 1, 20}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50},
        {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50},
        {10, Transtone, 1, 1}, {10, Transtone, 1, 1}, {3, Soul::Saccubus, 1, 1}, {50, ColdHeart, 1, 1},
        {250, DemonHorn}, {200, MagicEarring}, {100, Flamberge}, {10, CharmRod}}},
    {Type::LavaSlime, {
        {3, Soul::LavaSlime, 1, 1}, {999, Chest::R71}, {150, MagiDefender}}},
    {Type::LavaLizard, {
        {3, Soul::LavaLizard, 1, 1}, {999, Chest::R71}, {10, RedMeat, 1, 1}, {100, FireResister}}},
    {Type::Efreet, {
        {300, Gold, 1, 20}, {300, Gold, 1, 20}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50},
        {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {10, Transtone, 1, 1}, {3, Soul::Efreet, 1, 1},
        {999, Chest::B75}, {10, RedMeat, 1, 1}, {150, Raikiri}, {150, FireLegs}}},
    {Type::Phoenix, {
        {300, Gold, 1, 20}, {300, Gold, 1, 20}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50},
        {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50},
        {250, Gold, 1, 50}, {250, Gold, 1, 25}, {10, Transtone, 1, 1}, {10, Transtone, 1, 1}, {3, Soul::Phoenix, 1, 1},
        {5, MarbleMeat, 1, 1}, {200, Raikiri}, {200, FireLegs}, {100, Rainbow}, {100, FireArmor}}},
    {Type::Guilotine, {
        {3, Soul::Guilotine, 1, 1}, {999, Chest::R81}, {150, GuilotineSword}, {50, GuilotineCloak}}},
    {Type::Undine, {
        {3, Soul::Undine, 1, 1}, {999, Chest::R81}, {10, SeedTomato, 1, 1}, {5, SeedPotato, 1, 1},
        {50, ColdHeart, 1, 1}, {150, SageRod}, {150, MagicHat}}},
    {Type::FrostBear, {
        {300, Gold, 1, 20}, {300, Gold, 1, 20}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50},
        {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50},
        {10, Transtone, 1, 1}, {3, Soul::FrostBear, 1, 1}, {999, Chest::B85}, {100, ColdHeart, 1, 1},
        {5, MarbleMeat, 1, 1}, {10, RedMeat, 1, 1}, {50, BeastMeat, 1, 1}, {150, IceBracelet}}},
    {Type::Sasquatch, {
        {300, Gold, 1, 20}, {300, Gold, 1, 20}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50},
        {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50},
        {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {250, Gold, 1, 50}, {10, Transtone, 1, 1},
        {10, Transtone, 1, 1}, {3, Soul::Sasquatch, 1, 1}, {200, ColdHeart, 1, 1}, {5, MarbleMeat, 1, 1},
        {50, BeastMeat, 1, 1}, {150, SasquatchBoots}}},
    {Type::SapphireGolem, {
        {250, Gold, 1, 100}, {200, Gold, 1, 200}, {200, Iron, 1, 1}, {100, Iron, 1, 1}, {50, Iron, 1, 1},
        {50, Transtone, 1, 1}, {200, IceStone, 1, 1}, {100, IceStone, 1, 1}, {50, IceStone, 1, 1},
        {10, SuperIceStone, 1, 1}, {3, Soul::SapphireGolem, 1, 1}, {999, Chest::R81}}},
};
// clang-format on

} // namespace

// Takes each list out of `Rows` under its monster's kind. The header's `extern` declaration has to
// be seen first: a `constexpr` variable at namespace scope is otherwise private to its source
// file, and users of `Drops` elsewhere would fail to link. Being `constexpr` also makes the
// compiler work out the whole column, so code that runs during static initialisation can already
// read it.
constexpr PerKind<View<LootRow>> Drops = Pick{Rows, &Row::loot};

} // namespace Master::Enemy
