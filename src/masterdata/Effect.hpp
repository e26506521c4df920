/*
 * Declares the effect kinds and the column that maps each one to its asset name. Count sizes that
 * column, so enumeration, Count and the table in the source file have to change together.
 */
#pragma once

#include "masterdata/Column.hpp"

/// The visual effects.
namespace Master::Effect {

// clang-format off
enum class Type {
    // Values run from 0 without gaps, as a column index needs. Inserting a name in the middle
    // renumbers those after it, which matters wherever a kind is kept as a plain number.
    Levelup, CageOpen, Hit, SummonEnemy, Blood, Kaitengiri, IaigiriH, IaigiriV, Heal, SpeedUp, TreasureOpen,
    GroundSlash, GroundWave, FireBall, HaganzanU, HaganzanD, HaganzanL, HaganzanR, DarkCharge, Enhance, SetSlot, Poison,
    Critical, FallRockchips, FallRockchips2, FallRockchips3, RareBattleSummon, SpecialBattleSummon, ResistPoison,
    BlobAttack, GroundCrack, PeirugiBom, DeathTrap, Scythe, FootSmoke, IceBite, Frozen, Lightning, FallRock, CryCast,
    CryBuff, WeaponFlashUp, WeaponFlashDown, WeaponFlashLeft, WeaponFlashRight, HitLarge, DaiKaitengiri,
    DaiKaitengiriDown, DaiKaitengiriRight, FuryCast, FuryBuff, RefrectCast, Refrect, SummonFlameCircle,
    SummonFlameSmoke, IceStorm, Explosion, Meteor, Cure, CureFail, Guard, GuardBuff, Tornado, GreaterHeal, GreaterCure,
    Aegis, AegisBuff, AirElemental, PowerHit, PoisonHit, ParalyzeBuff, HeavyHit, Resurrection, DropRare, DropSpecial,
    DropLegend, VerusituSpawn, VerusituLeave, MoveDoor, CristalRepair, Lumberjack, Suckup, PhoenixWind, MapFlame,
    MapIce, GemsGet, ArmorBreak, SummonRare, SummonSpecial, ArrowCast, RaijinLeft, RaijinRight, RaijinUp, RaijinDown,
    // DragonPower has the value 96, so Count is 97.
    MyououFall, MyououCast, DragonPower,
};
// clang-format on
inline constexpr int Count = 97;

template <class T>
using PerKind = Column<Type, T, Count>;

extern const PerKind<std::string_view> Names; ///< Follow "Prefabs/Effect/Effect" in the asset's path.

} // namespace Master::Effect
