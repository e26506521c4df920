#pragma once

#include "masterdata/Column.hpp"

/// The skills of heroes and monsters.
namespace Master::Skill {

// clang-format off
enum class Type {
    None, Kaitengiri, Iaigiri, Daichizan, GroundShock, FireBall, Haganzan, Heal, ArrowShoot, GroundCrack, PeirugiBom,
    SpiderNet, GrimReaperScythe, GrimReaperScytheRound, IceBite, ChaingLightning, ArrowShootLong, WeaponThrow, Cry,
    WeaponFlash, DaiKaitengiri, MyououRush, Fury, Refrect, SummonFlame, IceStorm, Explosion, Meteor, Cure, Guard,
    Tornado, GreaterHeal, GreaterCure, Aegis, AirElemental, PowerShot, PoisonShot, LightningShot, DoubleShot,
    GreaterPoisonShot, TripleShot, RaijinShot, PhoenixWind,
};
// clang-format on
inline constexpr int Count = 43;

template <class T>
using PerKind = Column<Type, T, Count>;

extern const PerKind<std::string_view> Names; ///< Sprites of the atlas "Skill".
extern const PerKind<std::string_view> LocNames;
extern const PerKind<float> HitRange; ///< Cells from which a follower uses it: 0 is the weapon's reach, -1 anywhere.
extern const PerKind<bool> NeedRightMove;
extern const PerKind<int> Costs;       ///< MP.
extern const PerKind<float> CoolTimes; ///< Seconds until it can be used again.
extern const PerKind<float> CastTimes; ///< Seconds in which the caster does nothing else.
extern const PerKind<std::string_view> Details;

} // namespace Master::Skill
