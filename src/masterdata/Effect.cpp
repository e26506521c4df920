/*
 * Ties each visual effect to the text that completes its asset path. The private table pairs an
 * enumerator with its key, and a single column, Names, is taken from the table at compile time for
 * the rest of the program to index by Type. The rows stand in the same order as the enumeration in
 * the header, so a new effect needs an enumerator, a higher Count and a row here. Nothing is built
 * at run time, so the column can be read during the start-up of other static objects.
 */
#include "masterdata/Effect.hpp"

#include "masterdata/Table.hpp"

namespace Master::Effect {
namespace {

using enum Type;

// The key repeats the enumerator's spelling in the rows below, but the compiler does not compare
// the two. They serve different ends: the enumerator is what code refers to, while the key becomes
// part of an asset path. Odd spellings such as Refrect or CristalRepair therefore can't be tidied
// in the key alone, because the path would then point at a different asset name.
struct Row {
    Type kind;
    std::string_view key;
};

// clang-format off
constexpr Row Rows[]{
  // kind                 key
    {Levelup,             "Levelup"},
    {CageOpen,            "CageOpen"},
    {Hit,                 "Hit"},
    {SummonEnemy,         "SummonEnemy"},
    {Blood,               "Blood"},
    {Kaitengiri,          "Kaitengiri"},
    {IaigiriH,            "IaigiriH"},
    {IaigiriV,            "IaigiriV"},
    {Heal,                "Heal"},
    {SpeedUp,             "SpeedUp"},
    {TreasureOpen,        "TreasureOpen"},
    {GroundSlash,         "GroundSlash"},
    {GroundWave,          "GroundWave"},
    {FireBall,            "FireBall"},
    {HaganzanU,           "HaganzanU"},
    {HaganzanD,           "HaganzanD"},
    {HaganzanL,           "HaganzanL"},
    {HaganzanR,           "HaganzanR"},
    {DarkCharge,          "DarkCharge"},
    {Enhance,             "Enhance"},
    {SetSlot,             "SetSlot"},
    {Poison,              "Poison"},
    {Critical,            "Critical"},
    {FallRockchips,       "FallRockchips"},
    {FallRockchips2,      "FallRockchips2"},
    {FallRockchips3,      "FallRockchips3"},
    {RareBattleSummon,    "RareBattleSummon"},
    {SpecialBattleSummon, "SpecialBattleSummon"},
    {ResistPoison,        "ResistPoison"},
    {BlobAttack,          "BlobAttack"},
    {GroundCrack,         "GroundCrack"},
    {PeirugiBom,          "PeirugiBom"},
    {DeathTrap,           "DeathTrap"},
    {Scythe,              "Scythe"},
    {FootSmoke,           "FootSmoke"},
    {IceBite,             "IceBite"},
    {Frozen,              "Frozen"},
    {Lightning,           "Lightning"},
    {FallRock,            "FallRock"},
    {CryCast,             "CryCast"},
    {CryBuff,             "CryBuff"},
    {WeaponFlashUp,       "WeaponFlashUp"},
    {WeaponFlashDown,     "WeaponFlashDown"},
    {WeaponFlashLeft,     "WeaponFlashLeft"},
    {WeaponFlashRight,    "WeaponFlashRight"},
    {HitLarge,            "HitLarge"},
    {DaiKaitengiri,       "DaiKaitengiri"},
    {DaiKaitengiriDown,   "DaiKaitengiriDown"},
    {DaiKaitengiriRight,  "DaiKaitengiriRight"},
    {FuryCast,            "FuryCast"},
    {FuryBuff,            "FuryBuff"},
    {RefrectCast,         "RefrectCast"},
    {Refrect,             "Refrect"},
    {SummonFlameCircle,   "SummonFlameCircle"},
    {SummonFlameSmoke,    "SummonFlameSmoke"},
    {IceStorm,            "IceStorm"},
    {Explosion,           "Explosion"},
    {Meteor,              "Meteor"},
    {Cure,                "Cure"},
    {CureFail,            "CureFail"},
    {Guard,               "Guard"},
    {GuardBuff,           "GuardBuff"},
    {Tornado,             "Tornado"},
    {GreaterHeal,         "GreaterHeal"},
    {GreaterCure,         "GreaterCure"},
    {Aegis,               "Aegis"},
    {AegisBuff,           "AegisBuff"},
    {AirElemental,        "AirElemental"},
    {PowerHit,            "PowerHit"},
    {PoisonHit,           "PoisonHit"},
    {ParalyzeBuff,        "ParalyzeBuff"},
    {HeavyHit,            "HeavyHit"},
    {Resurrection,        "Resurrection"},
    {DropRare,            "DropRare"},
    {DropSpecial,         "DropSpecial"},
    {DropLegend,          "DropLegend"},
    {VerusituSpawn,       "VerusituSpawn"},
    {VerusituLeave,       "VerusituLeave"},
    {MoveDoor,            "MoveDoor"},
    {CristalRepair,       "CristalRepair"},
    {Lumberjack,          "Lumberjack"},
    {Suckup,              "Suckup"},
    {PhoenixWind,         "PhoenixWind"},
    {MapFlame,            "MapFlame"},
    {MapIce,              "MapIce"},
    {GemsGet,             "GemsGet"},
    {ArmorBreak,          "ArmorBreak"},
    {SummonRare,          "SummonRare"},
    {SummonSpecial,       "SummonSpecial"},
    {ArrowCast,           "ArrowCast"},
    {RaijinLeft,          "RaijinLeft"},
    {RaijinRight,         "RaijinRight"},
    {RaijinUp,            "RaijinUp"},
    {RaijinDown,          "RaijinDown"},
    {MyououFall,          "MyououFall"},
    {MyououCast,          "MyououCast"},
    {DragonPower,         "DragonPower"},
};
// clang-format on

} // namespace

// Names[Type::Hit] reads index 2 and gives "Hit", which makes the path "Prefabs/Effect/EffectHit".
// A plain integer works as an index too; 97 or a negative number throws std::out_of_range instead
// of reading past the column. The string_views point at literals, so they stay valid for the whole
// run.
constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};

} // namespace Master::Effect
