/*
 * Numbers the sound effects from 0 without gaps and declares the table that turns such a number
 * into an asset key, so a sound can be passed around as a `Type` instead of a path.
 */
#pragma once

#include "masterdata/Column.hpp"

/// The sound effects.
namespace Master::Sound {

// clang-format off
enum class Type {
    // The values are positions: `None` is 0 and `OtherDragonPower` is 65, which makes `Count` 66.
    // A name inserted in the middle renumbers all that follow, so the rows in Sound.cpp have to
    // move with it.
    None, UIDone, UIClose, UISelect, UIEnchantSuccess, UIEnchantMiss, UIEquip, UIEquipOut, UIFootSteps, UIHarvest,
    UIMining, UITrash, UICollect, UICollectMoney, UIChest, UILockdown, UIGemsGet, BattleDamage, BattleEnemyDead,
    BattleRareQuake1, BattleRareQuake2, BattleRareQuake3, BattleDropRare, BattleLevelup, BattleShield, BattleArmorBreak,
    SkillWeaponAttack, SkillWeaponCritical, SkillWeaponMiss, SkillWeaponMiss2, SkillKaitengiri, SkillIaigiri,
    SkillWeaponThrow, SkillCry, SkillWeaponFlash, SkillDaiKaitengiri, SkillMyououRush, SkillFireBall, SillIceBite,
    SkillChainLightning, SkillRefrect, SkillSummonFlame, SkillIceStorm, SkillExplosion, SkillMeteor, SkillHeal,
    SkillCure, SkillCureFail, SkillGuard, SkillTornado, SkillAirElemental, SkillShot, SkillPoisonShot,
    SkillLightningShot, SkillRaijinShot, OtherVerusituAppear, OtherVerusituLeave, OtherCristalRepair, OtherCloseGate,
    OtherOil, OtherDrink, OtherLumberjack, OtherResurect, OtherCooking, OtherEat, OtherDragonPower,
};
// clang-format on
inline constexpr int Count = 66;

template <class T>
using PerKind = Column<Type, T, Count>;

extern const PerKind<std::string_view> Names; ///< Follow "Sounds/" in the asset's path.

} // namespace Master::Sound
