/*
 * Keeps track of what stands on a cell by looking it up in the save's record lists, never in the
 * object itself. The lists come in pairs, one for waiting things and one for cool-downs; getLists
 * picks the pair and findIn searches either half by floor and cell. Finding reads the pair, while
 * occupying and vacating change it in place.
 */
#include "world/spawn/SpawnPoint.hpp"

#include "core/Floors.hpp"
#include "core/services/TimeUtil.hpp"
#include "core/state/GameData.hpp"

namespace Deepcall {

SpawnPoint::Lists SpawnPoint::getLists() const {
    GameData& data = GameData::Instance();
    const bool deep = Floors::IsDeep(mFloor);
    switch (mKind) {
    case Kind::Enemy:
        return deep ? Lists{data.pChaosEnemySpawnItems, data.pChaosEnemySpawnCoolTimers}
                    : Lists{data.pEnemySpawnItems, data.pEnemySpawnCoolTimers};
    case Kind::Stone:
        return deep ? Lists{data.pChaosStoneSpawnItems, data.pChaosStoneSpawnCoolTimers}
                    : Lists{data.pStoneSpawnItems, data.pStoneSpawnCoolTimers};
    case Kind::Treasure:
        return deep ? Lists{data.pChaosTreasureSpawnItems, data.pChaosTreasureSpawnCoolTimers}
                    : Lists{data.pTreasureSpawnItems, data.pTreasureSpawnCoolTimers};
    // Trees share one pair of lists at any depth, so `deep` plays no part for them.
    case Kind::Tree: break;
    }
    return {data.pTreeSpawnItems, data.pTreeSpawnCoolTimers};
}

auto SpawnPoint::findIn(auto& records_) const {
    return std::ranges::find_if(records_, [this](const auto& record) {
        return record.pFloor == mFloor && record.pX == mCell.x && record.pY == mCell.y;
    });
}

std::optional<int> SpawnPoint::FindOccupant() const {
    const auto& items = getLists().items;
    const auto found = findIn(items);
    return found == items.end() ? std::nullopt : std::optional(found->pType);
}

std::optional<int> SpawnPoint::FindCooling() const {
    const auto& timers = getLists().timers;
    const auto found = findIn(timers);
    return found == timers.end() ? std::nullopt : std::optional(found->pType);
}

// Appends without a search, so the caller must have found the point free or it is recorded twice.
void SpawnPoint::Occupy(int type_) const {
    getLists().items.push_back({mFloor, mCell.x, mCell.y, type_});
}

void SpawnPoint::Vacate(int type_) const {
    const Lists lists = getLists();
    // A point whose roll failed comes here without ever having been occupied, and erasing end()
    // would be undefined.
    if (const auto found = findIn(lists.items); found != lists.items.end())
        lists.items.erase(found);
    lists.timers.push_back({mFloor, mCell.x, mCell.y, TimeUtil::GetUnixTimeNow() + mCoolTime, type_});
}

} // namespace Deepcall
