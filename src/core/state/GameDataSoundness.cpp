// What a save must satisfy to be played: every kind has a row in its table, parallel lists are equally long, and no
// number would overflow or keep the game busy for ever.

#include "core/state/GameData.hpp"

#include "core/Floors.hpp"
#include "core/state/SaveBounds.hpp"
#include "creatures/CreatureStatus.hpp"
#include "masterdata/Chaos.hpp"
#include "masterdata/Hero.hpp"
#include "masterdata/Plant.hpp"
#include "world/map/MapInfo.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace Deepcall {
namespace {

using Place = GameContainer::Place;

// Far beyond what play reaches. A harvest makes an object per seed.
constexpr int SeedLimit = 100;
constexpr int FloorLimit = 100'000;

// Compares in 64 bits, so a wide id is judged whole and not after narrowing to int. The count
// itself is out: with a count of 5, the kinds 0 to 4 pass.
bool within(auto kind_, int count_) {
    return static_cast<std::int64_t>(kind_) >= 0 && static_cast<std::int64_t>(kind_) < count_;
}

bool allWithin(const auto& kinds_, int count_) {
    return std::ranges::all_of(kinds_, [count_](auto kind) { return within(kind, count_); });
}

// Measures each list against the first, whatever their element types.
bool sameLength(const auto& first_, const auto&... others_) {
    return ((first_.size() == others_.size()) && ...);
}

// TempBox is taken as the last place, hence the plus one; a place added behind it is refused until
// this bound moves.
bool sound(const GameContainer& container_) {
    return container_.id < CountLimit && within(container_.pType, Master::Container::Count) &&
           within(container_.pPlace, static_cast<int>(Place::TempBox) + 1);
}

bool sound(const GameItem& item_) {
    // pSlotNum has two meanings. Equipment counts its soul slots, so it starts at 0; other items
    // may hold a floor, and there ChaosGateSlot, -1, is the lowest value.
    const int leastSlot = item_.IsEquipment() ? 0 : GameItem::ChaosGateSlot;
    return GameItem::IsKnownKind(item_.pCategory, item_.pModel) && item_.id < CountLimit &&
           item_.pSlotNum >= leastSlot && allWithin(item_.pSouls, Master::Enemy::Count) &&
           allWithin(item_.pAttrKeys, Master::EquipProperty::Count) && sameLength(item_.pAttrKeys, item_.pAttrVals) &&
           allWithin(item_.pEnhanceAttrKeys, Master::EquipProperty::Count) &&
           sameLength(item_.pEnhanceAttrKeys, item_.pEnhanceAttrVals);
}

/// A kind at most once, so that the sums of the powers stay below what a status can hold.
bool arePowersSound(const std::vector<Master::DragonPower>& powers_) {
    // Marks each kind when it is met. Of two powers of the same kind the first finds false and
    // passes, the second finds true and fails the whole list. The range test has to stand before
    // the exchange, because the kind is the index into this array.
    std::array<bool, Master::DragonPower::Count> seen{};
    return std::ranges::all_of(powers_, [&seen](const Master::DragonPower& power) {
        return within(power.pType, Master::DragonPower::Count) &&
               !std::exchange(seen[static_cast<std::size_t>(power.pType)], true) && IsKeptAmount(power.pValue) &&
               power.pLevel >= 0;
    });
}

bool sound(const CreatureStatus& hero_) {
    // NoFood is let through by itself, so a hero without food needs no valid resource row.
    return hero_.pSpecie == Defines::Specie::Hero && within(hero_.pType, Master::Hero::Count) &&
           (hero_.pFoodType == CreatureStatus::NoFood || within(hero_.pFoodType, Master::Resource::Count)) &&
           arePowersSound(hero_.pDragonPowers);
}

bool sound(const FarmGrow& farm_) {
    return farm_.pPlantType < Master::Plant::Count && farm_.pSeedCount < SeedLimit;
}

bool sound(const MissionEnemy& page_) {
    return within(page_.pType, Master::Enemy::Count);
}

bool sound(const Quest& quest_) {
    using Master::Quest::RewardType;
    using Master::Quest::Type;
    // The quest type decides which table pTargetModel belongs to: enemies for Battle, resources
    // for Correct. Another type matches neither half, so the quest fails.
    const bool target = (quest_.pQuestType == Type::Battle && within(quest_.pTargetModel, Master::Enemy::Count)) ||
                        (quest_.pQuestType == Type::Correct && within(quest_.pTargetModel, Master::Resource::Count));
    // Gold and gems ignore pRewardModel; only a resource reward has to name a row.
    const bool reward =
        quest_.pRewardType == RewardType::Gold || quest_.pRewardType == RewardType::Gem ||
        (quest_.pRewardType == RewardType::Resource && within(quest_.pRewardModel, Master::Resource::Count));
    return target && reward;
}

bool sound(const MarketHold& hold_) {
    using Trade = MarketHold::Trade;
    // No more may be owed than was traded. The array deduces its element type, so these five
    // fields must share one type.
    const bool amounts =
        std::ranges::all_of(std::array{hold_.pPrice, hold_.pCount, hold_.pGold, hold_.pGems, hold_.pOwed},
                            IsKeptAmount) &&
        hold_.pOwed <= hold_.pCount;
    return (hold_.pTrade == Trade::Listing || hold_.pTrade == Trade::Purchase || hold_.pTrade == Trade::Slot ||
            hold_.pTrade == Trade::Collect) &&
           GameItem::IsKnownKind(hold_.pCategory, hold_.pModel) && amounts;
}

bool hasLayout(const MapInfo& map_) {
    // Has to come first, because the type is used as an index into FieldNum below.
    if (!within(map_.pFieldType, Master::Chaos::FieldNum.size()))
        return false;
    // Up to ChaosRoad the index names a fixed floor, LastFixed included; the types after it have
    // their own number of layouts in FieldNum.
    if (map_.pFieldType <= Defines::FloorType::ChaosRoad)
        return within(map_.pFieldIndex, Floors::LastFixed + 1);
    return within(map_.pFieldIndex, Master::Chaos::FieldNum[map_.pFieldType]);
}

bool sound(const MapInfo& map_) {
    const int colours = Master::Treasure::ImageNames.size();
    return hasLayout(map_) && within(map_.pTreasureGateColor, colours) && allWithin(map_.pTreasureColors, colours) &&
           allWithin(map_.pTreasureTypes, Master::Treasure::Count) &&
           allWithin(map_.pDragonShopResModels, Master::Resource::Count) &&
           sameLength(map_.pDragonShopResModels, map_.pDragonShopPriceType, map_.pDragonShopPrice);
}

// The record type picks the sound() overload, so a new kind of list needs an overload above. The
// elements are pointers and must not be null.
bool allSound(const auto&... lists_) {
    return (std::ranges::all_of(lists_, [](const auto& record) { return sound(*record); }) && ...);
}

// These points are held by value, unlike the records of allSound(), and only their chest type is
// tested.
bool allNameChests(const auto&... lists_) {
    const auto namesChest = [](const auto& point) { return within(point.pType, Master::Treasure::Count); };
    return (std::ranges::all_of(lists_, namesChest) && ...);
}

bool areShortcutsSound(const GameData& data_) {
    using enum GameData::ShortcutType;
    // Every place is tested, also those at or beyond pShortcutNum. None passes with any id, while
    // an unlisted type fails.
    for (int i = 0; i < GameData::MaxShortcutNum; ++i) {
        const GameData::ShortcutType type = data_.pShortcutTypes[i];
        const std::int64_t id = data_.pShortcutIds[i];
        const bool known = type == None || (type == Skill && within(id, Master::Skill::Count)) ||
                           (type == Resource && within(id, Master::Resource::Count));
        if (!known)
            return false;
    }
    // Here the limit itself is allowed, as all places may be in use.
    return within(data_.pShortcutNum, GameData::MaxShortcutNum + 1);
}

// The current portrait must be a valid row even when pAvatars is empty. The empty list itself
// passes, and Migrate() takes it as the sign to restart the story.
bool areUnlocksSound(const GameData& data_) {
    return allWithin(data_.pAddonUnlocks, Master::Addon::Count) &&
           allWithin(data_.pAlchemyUnlocks, Master::Resource::Count) &&
           allWithin(data_.pCookingUnlocks, Master::Resource::Count) &&
           allWithin(data_.pAvatars, Master::Avatar::Count) && within(data_.pCurrentAvatar, Master::Avatar::Count);
}

} // namespace

bool GameData::isSound() const {
    // These are the four containers that reset() creates; a state that lacks one of them is
    // refused.
    const bool containers =
        std::ranges::all_of(std::array{Place::Ground, Place::HouseFloor, Place::Equip, Place::Personal},
                            [this](Place place) { return findContainer(place) != nullptr; });
    const bool floors = pFloor >= Floors::TreasureRoom && within(pMaxFloor, FloorLimit) &&
                        pTreasureBackupFloorNo >= Floors::TreasureRoom;
    const bool spawns = allWithin(mChaosEnemyTypes_vals, Master::Enemy::Count) &&
                        allWithin(mTreasureEnemyTypes_vals, Master::Enemy::Count) &&
                        allNameChests(pTreasureSpawnItems, pTreasureSpawnCoolTimers, pChaosTreasureSpawnItems,
                                      pChaosTreasureSpawnCoolTimers);
    // Testing the largest value bounds all five at once.
    const bool counts =
        std::max({pGold, pGems, pQuestMaxId, mItemIncrementValue, mContainerIncrementValue}) < CountLimit;
    return containers && floors && counts && spawns && areHeroesSound() && areShortcutsSound(*this) &&
           areUnlocksSound(*this) &&
           allSound(pContainers, pItems, pFarms, pMissionEnemies, pQuestBoardList, pQuestReceivedList, mMaps,
                    pMarketHolds);
}

// A hero of the party is spread over four lists at the same index, one of the grave or the
// employed over two. Lists of unequal length would leave some hero without a counterpart.
bool GameData::areHeroesSound() const {
    return allSound(mPartyStatusBase, mPartyStatusEquiped, mPartyStatus, mGraveStatusBase, mEmployStatusBase) &&
           sameLength(mPartyStatusBase, mPartyStatusEquiped, mPartyStatus, mPartyEquipCSV) &&
           sameLength(mGraveStatusBase, mGraveEquipCSV) && sameLength(mEmployStatusBase, mEmployEquipCSV);
}

} // namespace Deepcall
