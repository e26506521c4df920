/*
 * Advances the game's slow timers: crops, time of day, the blacksmith's luck and the spawn boost
 * all add up or count down frame time. The spawn cool-downs differ, as they are compared with Unix
 * time and so run on while the game is closed.
 */
#include "core/DirectorMain.hpp"

#include "core/Floors.hpp"
#include "core/HomeClock.hpp"
#include "core/services/TimeUtil.hpp"
#include "core/state/GameData.hpp"
#include "engine/scene/Time.hpp"
#include "masterdata/Plant.hpp"
#include "world/home/Lockdowns.hpp"

namespace Deepcall {
namespace {

constexpr float SecondsPerGrowPoint = 1800;
constexpr float SecondsPerLuck = 10800;

/// Answers true in the frame in which the crop ripens.
bool grow(FarmGrow& farm_) {
    if (!farm_.HasPlant() || farm_.pIsComplete)
        return false;
    farm_.pFieldUpdateTime += Time::Delta();
    if (farm_.pFieldUpdateTime < SecondsPerGrowPoint)
        return false;
    farm_.pFieldUpdateTime = 0;
    // The timer restarts from zero for each point, so a plant that needs 3 points ripens after
    // about 5400 seconds.
    farm_.pIsComplete = ++farm_.pGrowCount >= Master::Plant::GrowPoints[farm_.pPlantType];
    return farm_.pIsComplete;
}

} // namespace

void DirectorMain::updateFieldTime() {
    GameData& data = GameData::Instance();
    for (const FarmGrowPtr& farm : data.pFarms) {
        // grow has to stay first in this condition: crops then grow wherever the party is, and
        // only the redraw is limited to the home map.
        if (grow(*farm) && data.pFloor == Floors::Home && !pIsOtherMap)
            pLockdowns->RefreshFarm(farm->pX, farm->pY);
    }
    data.pFieldUpdateTime += Time::Delta();
    if (data.pFieldUpdateTime >= HomeClock::DaySeconds)
        data.pFieldUpdateTime = 0;
}

void DirectorMain::udpateSpawnCoolTime() {
    GameData& data = GameData::Instance();
    const std::int64_t now = TimeUtil::GetUnixTimeNow();
    // A timer equal to the current second is kept until the next one.
    for (auto* timers : {&data.pEnemySpawnCoolTimers, &data.pStoneSpawnCoolTimers, &data.pTreeSpawnCoolTimers,
                         &data.pTreasureSpawnCoolTimers, &data.pChaosEnemySpawnCoolTimers,
                         &data.pChaosStoneSpawnCoolTimers, &data.pChaosTreasureSpawnCoolTimers})
        std::erase_if(*timers, [now](const SpawnCoolTimer& timer) { return timer.pTimer < now; });
}

void DirectorMain::updateBlacksmithCoolTime() {
    GameData& data = GameData::Instance();
    data.pLastBlacksmithLuckTime += Time::Delta();
    if (data.pLastBlacksmithLuckTime >= SecondsPerLuck)
        data.ChangeBlacksmithLuck();
}

void DirectorMain::updateSpawnUp() {
    GameData& data = GameData::Instance();
    if (data.pSpawnUpTimer <= 0)
        return;
    data.pSpawnUpTimer = std::max(data.pSpawnUpTimer - Time::Delta(), 0.0f);
    // The clamp above makes this exact comparison reliable. The boost is cleared once, since later
    // calls return early.
    if (data.pSpawnUpTimer == 0)
        data.pSpawnUp = 0;
}

} // namespace Deepcall
