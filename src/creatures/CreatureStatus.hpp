#pragma once

#include "core/state/Records.hpp"
#include "masterdata/Defines.hpp"
#include "masterdata/DragonPower.hpp"

#include <cstdint>
#include <string>

namespace Deepcall {

/// The values of a hero, monster or townsperson. Chances, bonuses and recovery amounts are percentages.
class CreatureStatus {
public:
    static constexpr int NoFood = -1;

    std::int64_t id = 0;
    std::string pName;
    Defines::Specie pSpecie{};
    bool pHold = false; ///< Kept when the tavern changes its candidates.
    int pType = 0;      ///< The job, enemy kind or NPC kind.
    int pLevel = 0;
    std::int64_t pExp = 0;
    std::int64_t pExpInc = 0;
    std::int64_t pHp = 0;
    std::int64_t pMaxHp = 0;
    std::int64_t pMp = 0;
    std::int64_t pMaxMp = 0;
    float pHpRecovTime = 0;
    float pHpRecovValue = 0;
    float pMpRecovTime = 0;
    float pMpRecovValue = 0;
    float pSpeed = 0; ///< Seconds taken off the weapon's attack delay.
    float pCoolTimeDec = 0;
    double pAtk = 0;
    double pDef = 0;
    float pHitProb = 0;
    float pHitInc = 0; ///< The chance that a miss hits after all.
    float pEvaInc = 0;
    float pCriticalProb = 0;
    float pCriticalDamage = 0;
    int pResistPoison = 0;
    int pResistSpiderNet = 0;

    // What souls, the dish and dragon powers give.
    float pDropHoneyProb = 0;
    float pDropStoneProb = 0;
    bool pIsDoubleLog = false;
    float pPoisonAttackProb = 0;
    float pSuckupHPProb = 0;
    float pFBAttackProb = 0; ///< The chance that a weapon hit also casts a fire ball.
    int pFoodType = NoFood;  ///< A `Master::Resource::Type`.
    float pDecreaceMP = 0;
    float pRareMetalProbUp = 0;
    float pSaccubusAB = 0; ///< The chance that a weapon hit breaks armour at once.
    bool pHasPhoenixSoul = false;
    float pResistFrozen = 0;
    float pResistParalyze = 0;
    float pAtkFrozenProb = 0;
    std::vector<Master::DragonPower> pDragonPowers; ///< One entry per kind.
    std::int64_t pGoldDropByDragon = 0;
    std::int64_t pGemDropByDragon = 0;

    /// Sets HP and MP to their maxima.
    void Refill() {
        pHp = pMaxHp;
        pMp = pMaxMp;
    }
    /// Takes away what souls, the dish and dragon powers give.
    void ClearBuff();
    /// Everything but HP, MP, experience, `pResistSpiderNet` and `pSuckupHPProb`.
    void CopyFrom(const CreatureStatus& from_);
    /// HP, MP and experience.
    void CopyVariableFrom(const CreatureStatus& from_);
    /// For debugging: a value per line.
    std::string ToString() const;

    void Fields(auto& field) {
        field("id", id);
        field("pName", pName);
        field("pSpecie", pSpecie);
        field("pHold", pHold);
        field("pType", pType);
        field("pLevel", pLevel);
        field("pExp", pExp);
        field("pExpInc", pExpInc);
        field("pHp", pHp);
        field("pMaxHp", pMaxHp);
        field("pMp", pMp);
        field("pMaxMp", pMaxMp);
        field("pHpRecovTime", pHpRecovTime);
        field("pHpRecovValue", pHpRecovValue);
        field("pMpRecovTime", pMpRecovTime);
        field("pMpRecovValue", pMpRecovValue);
        field("pSpeed", pSpeed);
        field("pCoolTimeDec", pCoolTimeDec);
        field("pAtk", pAtk);
        field("pDef", pDef);
        field("pHitProb", pHitProb);
        field("pHitInc", pHitInc);
        field("pEvaInc", pEvaInc);
        field("pCriticalProb", pCriticalProb);
        field("pCriticalDamage", pCriticalDamage);
        field("pResistPoison", pResistPoison);
        field("pResistSpiderNet", pResistSpiderNet);
        field("pDropHoneyProb", pDropHoneyProb);
        field("pDropStoneProb", pDropStoneProb);
        field("pIsDoubleLog", pIsDoubleLog);
        field("pPoisonAttackProb", pPoisonAttackProb);
        field("pSuckupHPProb", pSuckupHPProb);
        field("pFBAttackProb", pFBAttackProb);
        field("pFoodType", pFoodType);
        field("pDecreaceMP", pDecreaceMP);
        field("pRareMetalProbUp", pRareMetalProbUp);
        field("pSaccubusAB", pSaccubusAB);
        field("pHasPhoenixSoul", pHasPhoenixSoul);
        field("pResistFrozen", pResistFrozen);
        field("pResistParalyze", pResistParalyze);
        field("pAtkFrozenProb", pAtkFrozenProb);
        field("pGoldDropByDragon", pGoldDropByDragon);
        field("pGemDropByDragon", pGemDropByDragon);
        // A key that older builds pass over, and that a save of theirs lacks.
        field("pDragonPowers", pDragonPowers);
    }
};

} // namespace Deepcall
