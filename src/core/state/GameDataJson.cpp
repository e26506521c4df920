/*
 * Turns the game's state into the text of a save and back. Fields hands each saved member with its
 * key to a visitor. ToJson first refreshes the party lists and the key and value lists of four
 * maps, and then writes. FromJson reads, sorts and checks, rebuilds the maps and raises the id
 * counters; it leaves the party in its lists, for resumeParty to bring back.
 */
#include "core/state/GameData.hpp"

#include "creatures/CreatureStatus.hpp"
#include "engine/storage/Json.hpp"
#include "world/map/MapInfo.hpp"

#include <algorithm>

namespace Deepcall {
namespace {

// Splits the map into two lists in which the same index belongs together: a with 1 and b with 2
// become a, b and 1, 2. Both lists are cleared first, or each save would append to the one before.
template <class T>
void flatten(const std::map<std::string, T>& entries_, std::vector<std::string>& keys_, std::vector<T>& values_) {
    keys_.clear();
    values_.clear();
    for (const auto& [key, value] : entries_) {
        keys_.push_back(key);
        values_.push_back(value);
    }
}

/// Keys without a value are dropped.
template <class T>
std::map<std::string, T> pairUp(const std::vector<std::string>& keys_, const std::vector<T>& values_) {
    // Of a repeated key the later value wins, and values beyond the last key are dropped too.
    std::map<std::string, T> entries;
    for (std::size_t i = 0; i < keys_.size() && i < values_.size(); ++i)
        entries[keys_[i]] = values_[i];
    return entries;
}

} // namespace

// The keys of the save, in the order they are written.
template <class Visitor>
void GameData::Fields(Visitor& field) {
    // The strings are the names in the save. A member may be renamed without its string, but a
    // changed string no longer matches what was saved under the old one.
    field("pDataVersion", pDataVersion);
    field("pAccessToken", pAccessToken);
    field("pRefreshToken", pRefreshToken);
    field("pUserId", pUserId);
    field("pFloor", pFloor);
    field("pMaxFloor", pMaxFloor);
    field("pFieldLevel", pFieldLevel);
    field("pGold", pGold);
    field("pGems", pGems);
    field("pLastSaveTime", pLastSaveTime);
    field("pDeadCount", pDeadCount);
    // Containers and items refer to each other by id: a container lists its items in pItemIds, and
    // an item names its container in pContainerId.
    field("pContainers", pContainers);
    field("pItems", pItems);
    field("pHasReturnStone", pHasReturnStone);
    field("pLanternOn", pLanternOn);
    field("pHasLanternNormal", pHasLanternNormal);
    field("pOilMax", pOilMax);
    field("pOilCurrent", pOilCurrent);
    field("pOilTimer", pOilTimer);
    field("pEnemySpawnCoolTimers", pEnemySpawnCoolTimers);
    field("pStoneSpawnCoolTimers", pStoneSpawnCoolTimers);
    field("pTreasureSpawnCoolTimers", pTreasureSpawnCoolTimers);
    field("pTreeSpawnCoolTimers", pTreeSpawnCoolTimers);
    field("pEnemySpawnItems", pEnemySpawnItems);
    field("pStoneSpawnItems", pStoneSpawnItems);
    field("pTreasureSpawnItems", pTreasureSpawnItems);
    field("pTreeSpawnItems", pTreeSpawnItems);
    field("pChaosEnemySpawnCoolTimers", pChaosEnemySpawnCoolTimers);
    field("pChaosStoneSpawnCoolTimers", pChaosStoneSpawnCoolTimers);
    field("pChaosTreasureSpawnCoolTimers", pChaosTreasureSpawnCoolTimers);
    field("pChaosEnemySpawnItems", pChaosEnemySpawnItems);
    field("pChaosStoneSpawnItems", pChaosStoneSpawnItems);
    field("pChaosTreasureSpawnItems", pChaosTreasureSpawnItems);
    field("pNeedTreasureEnemyLotting", pNeedTreasureEnemyLotting);
    field("pMaxEmployNum", pMaxEmployNum);
    field("pBlacksmithLuck", pBlacksmithLuck);
    field("pLastBlacksmithLuckTime", pLastBlacksmithLuckTime);
    field("pAddonUnlocks", pAddonUnlocks);
    field("pAlchemyUnlocks", pAlchemyUnlocks);
    field("pCookingUnlocks", pCookingUnlocks);
    field("pFieldUpdateTime", pFieldUpdateTime);
    field("pShortcutNum", pShortcutNum);
    field("pShortcutTypes", pShortcutTypes);
    field("pShortcutIds", pShortcutIds);
    field("pShortcutHeroIds", pShortcutHeroIds);
    field("pReverseController", pReverseController);
    field("pFarms", pFarms);
    field("pIsStay", pIsStay);
    field("pAvatars", pAvatars);
    field("pCurrentAvatar", pCurrentAvatar);
    field("pMissionEnemies", pMissionEnemies);
    field("pIsTreasureRoom", pIsTreasureRoom);
    field("pTreasureBackupFloorNo", pTreasureBackupFloorNo);
    field("pTreasureBackupX", pTreasureBackupX);
    field("pTreasureBackupY", pTreasureBackupY);
    field("pSpawnUp", pSpawnUp);
    field("pSpawnUpTimer", pSpawnUpTimer);
    // The id of the newest quest. AddQuestBoard counts on from it, so without it new quests could
    // repeat the ids of loaded ones.
    field("pQuestMaxId", pQuestMaxId);
    field("pQuestBoardList", pQuestBoardList);
    field("pQuestReceivedList", pQuestReceivedList);
    field("pMarketHolds", pMarketHolds);
    // Four maps are saved as pairs of lists, here and in the lines below; a pair left out would
    // leave its map empty after loading.
    field("mChaosEnemyTypes_keys", mChaosEnemyTypes_keys);
    field("mChaosEnemyTypes_vals", mChaosEnemyTypes_vals);
    field("mChaosEnemyLevels_keys", mChaosEnemyLevels_keys);
    field("mChaosEnemyLevels_vals", mChaosEnemyLevels_vals);
    field("mTreasureEnemyTypes_keys", mTreasureEnemyTypes_keys);
    field("mTreasureEnemyTypes_vals", mTreasureEnemyTypes_vals);
    field("mTreasureEnemyLevels_keys", mTreasureEnemyLevels_keys);
    field("mTreasureEnemyLevels_vals", mTreasureEnemyLevels_vals);
    field("mContainerIncrementValue", mContainerIncrementValue);
    field("mItemIncrementValue", mItemIncrementValue);
    field("mGameSwitches", mGameSwitches);
    field("mMaps", mMaps);
    field("mPartyMapPosition", mPartyMapPosition);
    // These four lists go together by index, one entry for a hero, as do the two of the grave and
    // the two of the candidates below.
    field("mPartyStatusBase", mPartyStatusBase);
    field("mPartyStatusEquiped", mPartyStatusEquiped);
    field("mPartyStatus", mPartyStatus);
    field("mPartyEquipCSV", mPartyEquipCSV);
    field("mGraveStatusBase", mGraveStatusBase);
    field("mGraveEquipCSV", mGraveEquipCSV);
    field("mEmployStatusBase", mEmployStatusBase);
    field("mEmployEquipCSV", mEmployEquipCSV);
}

// Not const, as saving refreshes members. The refresh has to come before the write, which would
// otherwise save the party and the maps as they stood at an earlier save.
std::string GameData::ToJson() {
    snapshotParty();
    flatten(pChaosEnemyTypes, mChaosEnemyTypes_keys, mChaosEnemyTypes_vals);
    flatten(pChaosEnemyLevels, mChaosEnemyLevels_keys, mChaosEnemyLevels_vals);
    flatten(pTreasureEnemyTypes, mTreasureEnemyTypes_keys, mTreasureEnemyTypes_vals);
    flatten(pTreasureEnemyLevels, mTreasureEnemyLevels_keys, mTreasureEnemyLevels_vals);
    return Json::Write(*this);
}

std::optional<GameData> GameData::FromJson(std::string_view json_) {
    std::optional<GameData> data = Json::Read<GameData>(json_);
    if (!data)
        return std::nullopt;
    // GetItem's binary search and the use of back() below need this order.
    std::ranges::stable_sort(data->pItems, {}, &GameItem::id);
    // An unsound save is refused as a whole, before the maps and counters are derived from it.
    if (!data->isSound())
        return std::nullopt;
    data->pChaosEnemyTypes = pairUp(data->mChaosEnemyTypes_keys, data->mChaosEnemyTypes_vals);
    data->pChaosEnemyLevels = pairUp(data->mChaosEnemyLevels_keys, data->mChaosEnemyLevels_vals);
    data->pTreasureEnemyTypes = pairUp(data->mTreasureEnemyTypes_keys, data->mTreasureEnemyTypes_vals);
    data->pTreasureEnemyLevels = pairUp(data->mTreasureEnemyLevels_keys, data->mTreasureEnemyLevels_vals);
    // The larger of the saved counter and the highest id counts: ids up to 9 lift a counter of 5
    // to 9, while one of 12 stays.
    if (!data->pItems.empty())
        data->mItemIncrementValue = std::max(data->mItemIncrementValue, data->pItems.back()->id);
    // CreateContainer gives out the counter before raising it, hence the + 1: with 6 as the
    // highest id it becomes at least 7.
    for (const GameContainerPtr& container : data->pContainers)
        data->mContainerIncrementValue = std::max(data->mContainerIncrementValue, container->id + 1);
    return data;
}

} // namespace Deepcall
