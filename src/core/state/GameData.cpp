/*
 * Handles the parts of the game state that need little more than a lookup: switches, floor maps,
 * farms, shortcuts and portraits. Maps and farms are found by a linear search and made when
 * absent, and callers share the stored object through its pointer. Changes stay in memory here;
 * nothing in these methods saves.
 */
#include "core/state/GameData.hpp"

#include "core/Floors.hpp"
#include "core/services/TimeUtil.hpp"
#include "core/state/Lists.hpp"
#include "masterdata/Chaos.hpp"
#include "masterdata/SW.hpp"
#include "world/map/MapInfo.hpp"

namespace Deepcall {
namespace {

constexpr std::size_t SwitchCount = static_cast<std::size_t>(SW::Index::SwitchSize);

bool isUsableSwitch(std::int64_t index_) {
    // The upper bound leaves out the last slot: with 100 switches, 98 is accepted and 99 is not.
    return index_ >= 0 && index_ < static_cast<std::int64_t>(SwitchCount) - 1;
}

MapInfo describeFloor(int floor_no_) {
    // Deep floors are tested first because their maps are calculated; the rest follow directly
    // from the floor number.
    if (Floors::IsDeep(floor_no_))
        return Master::Chaos::CalcMap(floor_no_);
    return {.pFloorNo = floor_no_,
            .pFieldType = floor_no_ == Floors::Home ? Defines::FloorType::Field : Defines::FloorType::ChaosRoad,
            .pFieldIndex = floor_no_,
            .pIsBoss = Floors::IsBoss(floor_no_)};
}

} // namespace

std::int64_t GameData::unixtime() {
    return TimeUtil::GetUnixTimeNow();
}

std::int64_t GameData::GetSwitchFromSWClass_(std::int64_t index_) {
    if (!isUsableSwitch(index_))
        return 0;
    // The list may still be shorter than the table, so it must grow before it is indexed.
    ResizeSwitches();
    return mGameSwitches[index_];
}

void GameData::SetSwitchFromSWClass_(std::int64_t index_, std::int64_t value_) {
    if (!isUsableSwitch(index_))
        return;
    ResizeSwitches();
    mGameSwitches[index_] = value_;
}

void GameData::ResizeSwitches() {
    // Only ever grows: new switches start at 0, and existing values keep their places.
    if (mGameSwitches.size() < SwitchCount)
        mGameSwitches.resize(SwitchCount);
}

MapInfoPtr GameData::GetMapInfo(int floor_no_) {
    if (MapInfoPtr known = FirstWhere(mMaps, [&](const MapInfo& map) { return map.pFloorNo == floor_no_; }))
        return known;
    auto made = std::make_shared<MapInfo>(describeFloor(floor_no_));
    // Since this map is not stored, two calls give separate objects, and a change to one does not
    // show in the other.
    if (floor_no_ != Floors::TreasureRoom)
        mMaps.push_back(made);
    return made;
}

// Forgets the known maps together with the enemy choices and spawns of the chaos floors and the
// treasure room. The spawn lists without Chaos in their names are kept.
void GameData::ClearMapAndChaos() {
    ClearAll(mMaps, pTreasureEnemyTypes, pTreasureEnemyLevels, pChaosEnemyTypes, pChaosEnemyLevels);
    ClearAll(pChaosEnemySpawnCoolTimers, pChaosStoneSpawnCoolTimers, pChaosTreasureSpawnCoolTimers);
    ClearAll(pChaosEnemySpawnItems, pChaosStoneSpawnItems, pChaosTreasureSpawnItems);
    pNeedTreasureEnemyLotting = false;
}

FarmGrowPtr GameData::GetFarm(std::int64_t x_, std::int64_t y_) const {
    return FirstWhere(pFarms, [&](const FarmGrow& farm) { return farm.pX == x_ && farm.pY == y_; });
}

FarmGrowPtr GameData::GetAndCreateFarm(std::int64_t x_, std::int64_t y_) {
    if (FarmGrowPtr farm = GetFarm(x_, y_))
        return farm;
    // Reached only when the cell has no farm, which keeps farms unique by position.
    return pFarms.emplace_back(std::make_shared<FarmGrow>(FarmGrow{.pX = x_, .pY = y_}));
}

void GameData::RemoveFarm(std::int64_t x_, std::int64_t y_) {
    // Without a farm on that cell the lookup gives null, which matches no entry, so nothing is
    // removed.
    std::erase(pFarms, GetFarm(x_, y_));
}

void GameData::SetShortcutResource(int index_, Master::Resource::Type type_) {
    // A resource has no hero, so 0 overwrites the hero of a skill that held this slot before.
    setShortcut(index_, ShortcutType::Resource, static_cast<std::int64_t>(type_), 0);
}

void GameData::SetShortcutSkill(int index_, std::int64_t hero_id_, Master::Skill::Type skill_type_) {
    setShortcut(index_, ShortcutType::Skill, static_cast<std::int64_t>(skill_type_), hero_id_);
}

void GameData::ResetShortcut(int index_) {
    setShortcut(index_, ShortcutType::None, 0, 0);
}

// The three arrays describe one slot by the same index and must change together. An index outside
// 0 to 14 throws at the first access, before anything is written; pShortcutNum is not consulted.
void GameData::setShortcut(int index_, ShortcutType type_, std::int64_t id_, std::int64_t hero_id_) {
    pShortcutTypes.at(index_) = type_;
    pShortcutIds.at(index_) = id_;
    pShortcutHeroIds.at(index_) = hero_id_;
}

void GameData::AddAvatar(Master::Avatar::Type type_) {
    AddUnique(pAvatars, type_);
}

} // namespace Deepcall
