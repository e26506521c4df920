/*
 * Resets, copies and prints the values of a status. The copies split them in two groups: HP, MP
 * and experience belong to the running game and go through CopyVariableFrom, while CopyFrom
 * replaces nearly all the rest and keeps those.
 */
#include "creatures/CreatureStatus.hpp"

#include <fmt/core.h>

#include <array>

namespace Deepcall {

// Base values such as pAtk, pDef and the maxima are not touched. A new field for a temporary bonus
// needs a line here, or the bonus outlives its source.
void CreatureStatus::ClearBuff() {
    pPoisonAttackProb = 0;
    pSuckupHPProb = 0;
    pDropHoneyProb = 0;
    pDropStoneProb = 0;
    pResistFrozen = 0;
    pResistParalyze = 0;
    pAtkFrozenProb = 0;
    pFBAttackProb = 0;
    pDecreaceMP = 0;
    pRareMetalProbUp = 0;
    pSaccubusAB = 0;
    pGoldDropByDragon = 0;
    pGemDropByDragon = 0;
    pIsDoubleLog = false;
    pHasPhoenixSoul = false;
    // The neutral value is -1, not 0 as for the numbers above.
    pFoodType = NoFood;
    pDragonPowers.clear();
}

void CreatureStatus::CopyFrom(const CreatureStatus& from_) {
    // Works on a copy because assigning straight to this object would overwrite the values to be
    // kept. HP 30 of 100, copied from 120 of 120, becomes 30 of 120. A new field is copied unless
    // it is restored here by name.
    CreatureStatus copy = from_;
    copy.CopyVariableFrom(*this);
    copy.pResistSpiderNet = pResistSpiderNet;
    copy.pSuckupHPProb = pSuckupHPProb;
    *this = std::move(copy);
}

void CreatureStatus::CopyVariableFrom(const CreatureStatus& from_) {
    pHp = from_.pHp;
    pMp = from_.pMp;
    pExp = from_.pExp;
}

std::string CreatureStatus::ToString() const {
    // Indexed by the value of pSpecie, so the order must match Defines::Specie, and a new kind
    // needs a name here.
    constexpr std::array SpecieNames{"Hero", "Enemy", "Npc"};
    std::string text;
    const auto line = [&text](std::string_view label, const auto& value) {
        text += fmt::format("{} : {}\n", label, value);
    };
    // fmt would print a bool as true or false in lower case.
    const auto flag = [&line](std::string_view label, bool value) { line(label, value ? "True" : "False"); };

    // Some fields are left out, among them pExp, pResistSpiderNet and pSuckupHPProb.
    line("id", id);
    line("name", pName);
    line("specie", SpecieNames[static_cast<std::size_t>(pSpecie)]);
    flag("hold", pHold);
    line("type", pType);
    line("level", pLevel);
    line("expinc", pExpInc);
    line("hp", fmt::format("{}/{}", pHp, pMaxHp));
    line("mp", fmt::format("{}/{}", pMp, pMaxMp));
    line("hpRecovTime", pHpRecovTime);
    line("hpRecovValue", pHpRecovValue);
    line("mpRecovTime", pMpRecovTime);
    line("mpRecovValue", pMpRecovValue);
    line("speed", pSpeed);
    line("coolTimeDec", pCoolTimeDec);
    line("atk", pAtk);
    line("def", pDef);
    line("hitProb", pHitProb);
    line("hitInc", pHitInc);
    line("evaInc", pEvaInc);
    line("criticalProb", pCriticalProb);
    line("criticalDamage", pCriticalDamage);
    line("resistPoison", pResistPoison);
    line("dropHoneyProb", pDropHoneyProb);
    line("dropStoneProb", pDropStoneProb);
    flag("isDoubleLog", pIsDoubleLog);
    line("poisonAttackProb", pPoisonAttackProb);
    line("fbAttackProb", pFBAttackProb);
    line("foodType", pFoodType);
    line("decreaceMp", pDecreaceMP);
    line("rareMetalProbUp", pRareMetalProbUp);
    line("saccubusAB", pSaccubusAB);
    flag("hasPhoenixSoul", pHasPhoenixSoul);
    line("resistFrozen", pResistFrozen);
    line("resistParalyze", pResistParalyze);
    line("atkFrozenProb", pAtkFrozenProb);
    return text;
}

} // namespace Deepcall
