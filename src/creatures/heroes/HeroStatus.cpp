/*
 * Computes a hero's status in three layers: pStatusBase from job and level, pStatusEquiped with
 * gear, souls and food on top, and pStatus with buffs and dragon powers. RecalcStatus rebuilds the
 * upper two from the base, so bonuses do not pile up from one call to the next. Whatever changes
 * the base, the slots or the speedup has to call it afterwards.
 */
#include "creatures/heroes/Hero.hpp"

#include "core/state/GameItem.hpp"
#include "creatures/heroes/Bonuses.hpp"

namespace Deepcall {
namespace {

using enum Buff::Type;

constexpr double CryAttack = 1.5;
constexpr double FuryAttack = 3;
// Used in place of the product of the two, which would be 4.5.
constexpr double CryAndFuryAttack = 4;
constexpr double GuardDefence = 1.4f;
constexpr double AegisDefence = 2;
constexpr float SpeedPotSeconds = 0.5f;
constexpr int PowerPotPercent = 20;

} // namespace

void Hero::calcBaseStatus(int level_) {
    using namespace Master::Hero;
    const Job job = GetJob();
    CreatureStatus& base = *pStatusBase;
    base.pLevel = level_;
    base.pExp = 0;
    base.pHp = base.pMaxHp = CalcMaxHP(level_, job);
    base.pMp = base.pMaxMp = CalcMaxMP(level_, job);
    base.pHpRecovTime = InitialHPRecovTime[job];
    base.pHpRecovValue = InitialHPRecovValue[job];
    base.pMpRecovTime = InitialMPRecovTime[job];
    base.pMpRecovValue = InitialMPRecovValue[job];
    // Reads the level back from the base, so pLevel must be set by now.
    calcCombatBase();
    RecalcStatus();
}

void Hero::calcCombatBase() {
    using namespace Master::Hero;
    const Job job = GetJob();
    CreatureStatus& base = *pStatusBase;
    base.pAtk = CalcAttackBase(base.pLevel, job);
    base.pDef = CalcDefenceBase(base.pLevel, job);
    base.pHitProb = 0;
    base.pHitInc = 0;
    base.pEvaInc = EvaInc[job];
    base.pCriticalProb = CriticalProb[job];
    base.pCriticalDamage = CriticalDamage[job];
}

void Hero::RecalcStatus() {
    calcEquipmentStatus();
    calcFinalStatus();
}

void Hero::calcEquipmentStatus() {
    // First, because finding the weapon gone recomputes the status itself.
    const GameItemPtr weapon = GetEquipWeaponItem();
    CreatureStatus& equiped = *pStatusEquiped;
    // Has to come before any bonus, since it starts the layer afresh from the base.
    equiped.CopyFrom(*pStatusBase);
    equiped.pResistSpiderNet = pStatusBase->pResistSpiderNet;
    if (weapon) {
        equiped.pAtk += Master::Weapon::Damages[weapon->pModel];
        // The weapon's hit value replaces the base one, whereas its damage is added.
        equiped.pHitProb = Master::Weapon::HitIncs[weapon->pModel];
    }
    const GameItemList worn = getWornItems();
    for (const GameItemPtr& item : worn)
        calcArmorStat(*item);
    Bonuses::calcSoulStat(equiped, worn);
    // Assigned, not added to, which also drops the speedup of the previous calculation.
    pWalkSpeed = DefaultWalkSpeed + Bonuses::calcFoodBonus(equiped);
}

void Hero::calcArmorStat(const GameItem& item_) {
    // Keys and values pair up by index, and the shorter list decides: three keys with two values
    // give two bonuses.
    for (std::size_t i = 0; i < std::min(item_.pAttrKeys.size(), item_.pAttrVals.size()); ++i)
        Bonuses::addStatusToEquipStat(*pStatusEquiped, item_.pAttrKeys[i], item_.pAttrVals[i]);
}

void Hero::calcFinalStatus() {
    CreatureStatus& status = *pStatus;
    status.CopyFrom(*pStatusEquiped);
    status.pResistSpiderNet = pStatusEquiped->pResistSpiderNet;

    // An attack of 100 becomes 150 with Cry, 300 with Fury and 400 with both.
    if (HasBuff(Cry))
        status.pAtk *= HasBuff(Fury) ? CryAndFuryAttack : CryAttack;
    else if (HasBuff(Fury))
        status.pAtk *= FuryAttack;
    // Aegis hides Guard; the two do not multiply.
    if (HasBuff(Aegis))
        status.pDef *= AegisDefence;
    else if (HasBuff(Guard))
        status.pDef *= GuardDefence;
    // Relies on calcEquipmentStatus having just reset pWalkSpeed. Run alone a second time, this
    // would add the speedup twice.
    pWalkSpeed += mSpeedupValue;
    if (HasBuff(SpeedPot))
        status.pSpeed += SpeedPotSeconds;
    if (HasBuff(PowerPot))
        status.pAtk = Bonuses::calcPercentVal(status.pAtk, PowerPotPercent);
    Bonuses::calcDragonPowers(status);

    // The maxima may have dropped, for instance with a piece of gear taken off.
    status.pHp = std::min(status.pHp, status.pMaxHp);
    status.pMp = std::min(status.pMp, status.pMaxMp);
}

void Hero::EndExpedition() {
    // Cleared in the base, because the recalculation would bring back anything left there.
    pStatusBase->pFoodType = CreatureStatus::NoFood;
    pStatusBase->pDragonPowers.clear();
    RecalcStatus();
}

void Hero::SpeedUp(float speed_, float duration_) {
    // A new speedup replaces the running one instead of adding to it.
    mSpeedupValue = speed_;
    mSpeedupDuration = duration_;
    RecalcStatus();
}

} // namespace Deepcall
