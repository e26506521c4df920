/*
 * Ties every sound effect to the key of its asset through a lookup table that the compiler builds.
 * A sound's `Type` value is its index: the private `Rows` spell out the pairs in that order, and
 * `Pick` copies the keys out of them into `Names`, the one thing other sources can reach. No code
 * runs for this at startup, so a lookup works even from the constructor of another global object.
 * A new sound needs an enumerator, a raised `Count` and a row at the same position.
 */
#include "masterdata/Sound.hpp"

#include "masterdata/Table.hpp"

namespace Master::Sound {
namespace {

using enum Type;

struct Row {
    // Serves only to prove the order. `Pick` compares it with the row's index: `BattleDamage` is
    // enumerator 17, so its row has to be the eighteenth. Two swapped rows stop the build instead
    // of handing out each other's key.
    Type kind;
    // Written out because it does not always follow from the enumerator: `SillIceBite` has
    // "Skill/SoundIceBite". The view points at a string literal, which lives as long as the
    // program, so copies of it never dangle.
    std::string_view key;
};

// clang-format off
constexpr Row Rows[]{
  // kind                 key
    {None,                ""},
    {UIDone,              "UI/SoundDone"},
    {UIClose,             "UI/SoundClose"},
    {UISelect,            "UI/SoundSelect"},
    {UIEnchantSuccess,    "UI/SoundEnchantSuccess"},
    {UIEnchantMiss,       "UI/SoundEnchantMiss"},
    {UIEquip,             "UI/SoundEquip"},
    {UIEquipOut,          "UI/SoundEquipOut"},
    {UIFootSteps,         "UI/SoundFootSteps"},
    {UIHarvest,           "UI/SoundHarvest"},
    {UIMining,            "UI/SoundMining"},
    {UITrash,             "UI/SoundTrash"},
    {UICollect,           "UI/SoundCollect"},
    {UICollectMoney,      "UI/SoundCollectMoney"},
    {UIChest,             "UI/SoundChest"},
    {UILockdown,          "UI/SoundLockdown"},
    {UIGemsGet,           "UI/SoundGemsGet"},
    {BattleDamage,        "Battle/SoundDamage"},
    {BattleEnemyDead,     "Battle/SoundEnemyDead"},
    {BattleRareQuake1,    "Battle/SoundRareQuake1"},
    {BattleRareQuake2,    "Battle/SoundRareQuake2"},
    {BattleRareQuake3,    "Battle/SoundRareQuake3"},
    {BattleDropRare,      "Battle/SoundDropRare"},
    {BattleLevelup,       "Battle/SoundLevelup"},
    {BattleShield,        "Battle/SoundShield"},
    {BattleArmorBreak,    "Battle/SoundArmorBreak"},
    {SkillWeaponAttack,   "Skill/SoundWeaponAttack"},
    {SkillWeaponCritical, "Skill/SoundWeaponCritical"},
    {SkillWeaponMiss,     "Skill/SoundWeaponMiss"},
    {SkillWeaponMiss2,    "Skill/SoundWeaponMiss2"},
    {SkillKaitengiri,     "Skill/SoundKaitengiri"},
    {SkillIaigiri,        "Skill/SoundIaigiri"},
    {SkillWeaponThrow,    "Skill/SoundWeaponThrow"},
    {SkillCry,            "Skill/SoundCry"},
    {SkillWeaponFlash,    "Skill/SoundWeaponFlash"},
    {SkillDaiKaitengiri,  "Skill/SoundDaiKaitengiri"},
    {SkillMyououRush,     "Skill/SoundMyououRush"},
    {SkillFireBall,       "Skill/SoundFireBall"},
    {SillIceBite,         "Skill/SoundIceBite"},
    {SkillChainLightning, "Skill/SoundChainLightning"},
    {SkillRefrect,        "Skill/SoundRefrect"},
    {SkillSummonFlame,    "Skill/SoundSummonFlame"},
    {SkillIceStorm,       "Skill/SoundIceStorm"},
    {SkillExplosion,      "Skill/SoundExplosion"},
    {SkillMeteor,         "Skill/SoundMeteor"},
    {SkillHeal,           "Skill/SoundHeal"},
    {SkillCure,           "Skill/SoundCure"},
    {SkillCureFail,       "Skill/SoundCureFail"},
    {SkillGuard,          "Skill/SoundGuard"},
    {SkillTornado,        "Skill/SoundTornado"},
    {SkillAirElemental,   "Skill/SoundAirElemental"},
    {SkillShot,           "Skill/SoundShot"},
    {SkillPoisonShot,     "Skill/SoundPoisonShot"},
    {SkillLightningShot,  "Skill/SoundLightningShot"},
    {SkillRaijinShot,     "Skill/SoundRaijinShot"},
    {OtherVerusituAppear, "Other/SoundVerusituAppear"},
    {OtherVerusituLeave,  "Other/SoundVerusituLeave"},
    {OtherCristalRepair,  "Other/SoundCristalRepair"},
    {OtherCloseGate,      "Other/SoundCloseGate"},
    {OtherOil,            "Other/SoundOil"},
    {OtherDrink,          "Other/SoundDrink"},
    {OtherLumberjack,     "Other/SoundLumberjack"},
    {OtherResurect,       "Other/SoundResurect"},
    {OtherCooking,        "Other/SoundCooking"},
    {OtherEat,            "Other/SoundEat"},
    {OtherDragonPower,    "Other/SoundDragonPower"},
};
// clang-format on

} // namespace

// `constexpr` alone would keep this name inside the source file; the `extern` declaration in the
// header, seen first, is what lets other sources link to it.
constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};

} // namespace Master::Sound
