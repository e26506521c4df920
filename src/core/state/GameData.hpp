#pragma once

#include "core/state/GameContainer.hpp"
#include "core/state/GameItem.hpp"
#include "core/state/MarketHold.hpp"
#include "core/state/MissionEnemy.hpp"
#include "core/state/Quest.hpp"
#include "engine/storage/SaveFile.hpp"
#include "masterdata/Addon.hpp"
#include "masterdata/Avatar.hpp"
#include "masterdata/Skill.hpp"
#include "world/home/FarmGrow.hpp"
#include "world/spawn/SpawnCoolTimer.hpp"
#include "world/spawn/SpawnItem.hpp"

#include <array>
#include <map>
#include <optional>

namespace Deepcall {

/// Everything that outlives a change of map and a restart. It reaches the disk only when `Save` is called.
class GameData {
public:
    enum class ShortcutType : std::int16_t { None, Skill, Resource };
    using Category = Master::Item::Category;

    static constexpr int MaxShortcutNum = 15;
    /// The hero of a new game, who draws no wages and always comes back from the grave at home.
    static constexpr std::int64_t FirstHeroId = 1;
    /// The luck lies between this and its negative.
    static constexpr int MaxBlacksmithLuck = 4;

    int pDataVersion = 1;
    std::string pAccessToken;
    std::string pRefreshToken;
    /// The player's id on the market server, as the reply to a purchase names its buyer; 0 until one came.
    std::int64_t pUserId = 0;
    int pFloor = 0; ///< See "core/Floors.hpp".
    int pMaxFloor = 0;
    int pFieldLevel = 1; ///< How far the story has developed the home map.
    std::int64_t pGold = StartingGold;
    std::int64_t pGems = 0;
    std::int64_t pLastSaveTime = 0;
    int pDeadCount = 0;
    GameContainerList pContainers;
    GameItemList pItems; ///< In the order of their ids, which `GetItem` relies on.

    bool pHasReturnStone = false;
    bool pLanternOn = false;
    bool pHasLanternNormal = false;
    int pOilMax = 10;
    int pOilCurrent = 8;
    float pOilTimer = 0;

    std::vector<SpawnCoolTimer> pEnemySpawnCoolTimers;
    std::vector<SpawnCoolTimer> pStoneSpawnCoolTimers;
    std::vector<SpawnCoolTimer> pTreasureSpawnCoolTimers;
    std::vector<SpawnCoolTimer> pTreeSpawnCoolTimers;
    std::vector<SpawnItem> pEnemySpawnItems;
    std::vector<SpawnItem> pStoneSpawnItems;
    std::vector<SpawnItem> pTreasureSpawnItems;
    std::vector<SpawnItem> pTreeSpawnItems;
    std::vector<SpawnCoolTimer> pChaosEnemySpawnCoolTimers;
    std::vector<SpawnCoolTimer> pChaosStoneSpawnCoolTimers;
    std::vector<SpawnCoolTimer> pChaosTreasureSpawnCoolTimers;
    std::vector<SpawnItem> pChaosEnemySpawnItems;
    std::vector<SpawnItem> pChaosStoneSpawnItems;
    std::vector<SpawnItem> pChaosTreasureSpawnItems;
    std::map<std::string, Master::Enemy::Type> pChaosEnemyTypes; ///< Keyed "floor_x_y".
    std::map<std::string, int> pChaosEnemyLevels;
    bool pNeedTreasureEnemyLotting = false;
    std::map<std::string, Master::Enemy::Type> pTreasureEnemyTypes; ///< Keyed "x_y".
    std::map<std::string, int> pTreasureEnemyLevels;

    int pMaxEmployNum = 10; ///< How many heroes may carry the hold mark.
    int pBlacksmithLuck = 0;
    float pLastBlacksmithLuckTime = 0;
    std::vector<Master::Addon::Type> pAddonUnlocks;
    std::vector<Master::Resource::Type> pAlchemyUnlocks;
    std::vector<Master::Resource::Type> pCookingUnlocks;
    float pFieldUpdateTime = 0; ///< The home clock, in seconds since morning.

    int pShortcutNum = 9;
    std::array<ShortcutType, MaxShortcutNum> pShortcutTypes{};
    std::array<std::int64_t, MaxShortcutNum> pShortcutIds{}; ///< The skill or the resource kind.
    std::array<std::int64_t, MaxShortcutNum> pShortcutHeroIds{};
    bool pReverseController = false; ///< The left-handed layout.

    std::vector<FarmGrowPtr> pFarms;
    bool pIsStay = false;
    std::vector<Master::Avatar::Type> pAvatars;
    Master::Avatar::Type pCurrentAvatar = Master::Avatar::Type::HeroFighter;
    std::vector<MissionEnemyPtr> pMissionEnemies;

    bool pIsTreasureRoom = false;
    int pTreasureBackupFloorNo = 0; ///< With the next two: where the treasure room's stairs lead back to.
    int pTreasureBackupX = 0;
    int pTreasureBackupY = 0;
    int pSpawnUp = 0;
    float pSpawnUpTimer = 0;

    std::int64_t pQuestMaxId = 0;
    std::vector<QuestPtr> pQuestBoardList;
    std::vector<QuestPtr> pQuestReceivedList;
    /// Market trades whose goods or gold are held aside, in the order they were made.
    std::vector<MarketHoldPtr> pMarketHolds;

    // The save

    /// The running game's state. The first call loads the save and resumes its heroes, so the party must exist.
    static GameData& Instance();
    /// A failure is logged and told in the message feed, leaves the previous save in place and answers false.
    bool Save();
    /// At the end of a change of map, which cleared the feed: a save that failed only just now is told again.
    void TellFailedSaveAgain();
    /// Deletes the save file and starts over.
    void Clear();
    /// The text that `Save` would store now.
    std::string ToJson();
    /// None for a text that does not parse, names a kind outside its table or holds an impossible number.
    static std::optional<GameData> FromJson(std::string_view json_);
    static SaveFile::Identifier GetSaveIdentifier();
    static std::int64_t unixtime();

    // Switches, floors, farms, shortcuts, portraits

    /// For `SW::Get` and `SW::Set`. The last of the switches is unusable: it always reads 0.
    std::int64_t GetSwitchFromSWClass_(std::int64_t index_);
    void SetSwitchFromSWClass_(std::int64_t index_, std::int64_t value_);
    void ResizeSwitches();

    /// Made on first use and kept until the party comes home. The treasure room's is made anew on every call.
    MapInfoPtr GetMapInfo(int floor_no_);
    MapInfoPtr GetCurrentMapInfo() { return GetMapInfo(pFloor); }
    void ClearMapAndChaos();

    FarmGrowPtr GetFarm(std::int64_t x_, std::int64_t y_) const;
    FarmGrowPtr GetAndCreateFarm(std::int64_t x_, std::int64_t y_);
    void RemoveFarm(std::int64_t x_, std::int64_t y_);

    void SetShortcutResource(int index_, Master::Resource::Type type_);
    void SetShortcutSkill(int index_, std::int64_t hero_id_, Master::Skill::Type skill_type_);
    void ResetShortcut(int index_);
    void AddAvatar(Master::Avatar::Type type_);

    // Containers and items

    GameContainerPtr GetContainer(std::int64_t id_) const;
    GameContainerPtr GetGroundContainer() const;
    GameContainerPtr GetHouseFloorContainer() const;
    GameContainerPtr GetEquipContainer() const;
    /// The inside of a chest.
    GameContainerPtr GetItemContainer(std::int64_t item_id_) const;
    /// A chest with anything inside. Selling it, throwing it away or taking it by kind would lose its contents.
    bool HoldsItems(const GameItem& item_) const;
    /// Never empty.
    GameContainerList GetBagContainers() const;
    GameItemPtr GetItem(std::int64_t id_) const;

    GameContainerPtr CreateContainer(Master::Container::Type type_, GameContainer::Place place_, Vec2 loc_ = {});
    GameContainerPtr CreateItemContainer(Master::Container::Type type_, std::int64_t item_id_);
    std::int64_t CreateNewItemId() { return ++mItemIncrementValue; }

    GameContainerPtr FindNotFullBag() const;
    GameItemList FindItemsWithCategoryInBag(Category category_) const;
    GameItemPtr FindItemInBag(Category category_, ItemModel type_) const;
    std::int64_t TotalItemInBag(Category category_, ItemModel type_) const;
    /// Counts only what `DeleteItemFromBag` would take.
    bool EnoughItemInBag(Category category_, ItemModel type_, std::int64_t num_) const;
    /// Takes what there is, and answers whether that was all of `num_`. A chest that holds anything is never taken.
    bool DeleteItemFromBag(Category category_, ItemModel type_, std::int64_t num_);

    /// Refused by a full container, even where the stack could merge. An item that merges away is deleted, and gold
    /// that enters a bag goes to the purse.
    bool MoveItem(GameItemPtr item_, const GameContainerPtr& to_, bool nostack_ = false);
    bool MoveItemOne(GameItemPtr item_, const GameContainerPtr& to_, bool nostack_ = false);
    /// Also takes it off the hero who wears it, and deletes a chest's contents.
    void RemoveItem(GameItemPtr item_);
    bool CheckContainerStorage(Category category_, ItemModel model_id_, std::int64_t stack_,
                               const GameContainerPtr& container_) const;
    bool CheckContainersStorage(Category category_, ItemModel model_id_, std::int64_t stack_,
                                const GameContainerList& containers_) const;

    // Grave and tavern

    std::int64_t CalcNewHeroId() const;
    void HeroToGrave(std::int64_t id_);
    const std::vector<CreatureStatusPtr>& GetGraveList() const { return mGraveStatusBase; }
    void ResurectHero(std::int64_t id_);
    /// Drops the graves of heroes who are alive in the party.
    void RestoreGraveList();

    const std::vector<CreatureStatusPtr>& GetEmployStatusList() const { return mEmployStatusBase; }
    CreatureStatusPtr GetEmployStatusList(std::int64_t hero_id_) const;
    /// A new candidate arrives, and in a crowded tavern the oldest without a hold mark leaves.
    void AdjustEmployHeroes();
    int GetEmployHoldCount() const;
    bool GetEmployHold(std::int64_t hero_id_) const;
    void EmployHold(std::int64_t hero_id_, bool hold_);
    void EmployHero(std::int64_t hero_id_);
    void DismissalHero(std::int64_t id_);
    /// The leader's cell at the last save.
    Vec2 GetLoadedPartyPosition() const { return mPartyMapPosition; }

    // Progress

    void AddQuestBoard();
    void AddMissionEnemy(Master::Enemy::Type type_);
    /// Unlocks the recipes, of all three crafts, whose key is this item's kind.
    void CheckUnlocks(const GameItem& item_);
    void CheckAddonUnlock(const GameItem& item_);
    void CheckAlchemyUnlock(const GameItem& item_);
    void CheckCookingUnlock(const GameItem& item_);
    void ChangeBlacksmithLuck();

    /// Defined beside the save code, its only user.
    template <class Visitor>
    void Fields(Visitor& field);

private:
    static constexpr std::int64_t StartingGold = 100;

    void Load();
    void reset();
    void Migrate();
    void restartStory();
    void packBagIntoChest(const GameContainerPtr& bag_);
    void snapshotParty();
    void resumeParty();
    void forgetSavedHero(std::int64_t id_);
    /// Of these, what lies in the worn-items container.
    void removeWornItems(const std::vector<std::int64_t>& ids_);
    /// What lies in the worn-items container and no hero of the party, the grave or the tavern wears.
    void discardUnwornItems();
    bool isSound() const;
    bool areHeroesSound() const;
    GameContainerPtr findContainer(GameContainer::Place place_) const;
    GameItemList findStacksInBag(Category category_, ItemModel type_) const;
    GameItemList findTakableStacksInBag(Category category_, ItemModel type_) const;
    void unequip(const GameItem& item_);
    void setShortcut(int index_, ShortcutType type_, std::int64_t id_, std::int64_t hero_id_);

    // The four dictionaries as the save holds them.
    std::vector<std::string> mChaosEnemyTypes_keys;
    std::vector<Master::Enemy::Type> mChaosEnemyTypes_vals;
    std::vector<std::string> mChaosEnemyLevels_keys;
    std::vector<int> mChaosEnemyLevels_vals;
    std::vector<std::string> mTreasureEnemyTypes_keys;
    std::vector<Master::Enemy::Type> mTreasureEnemyTypes_vals;
    std::vector<std::string> mTreasureEnemyLevels_keys;
    std::vector<int> mTreasureEnemyLevels_vals;

    std::int64_t mContainerIncrementValue = 0; ///< The next id.
    std::int64_t mItemIncrementValue = 0;      ///< The last id given.
    std::vector<std::int64_t> mGameSwitches;
    std::vector<MapInfoPtr> mMaps;
    Vec2 mPartyMapPosition{};

    // Within party, grave and tavern, the same index is the same hero.
    std::vector<CreatureStatusPtr> mPartyStatusBase;
    std::vector<CreatureStatusPtr> mPartyStatusEquiped;
    std::vector<CreatureStatusPtr> mPartyStatus;
    std::vector<std::string> mPartyEquipCSV;
    std::vector<CreatureStatusPtr> mGraveStatusBase;
    std::vector<std::string> mGraveEquipCSV;
    std::vector<CreatureStatusPtr> mEmployStatusBase;
    std::vector<std::string> mEmployEquipCSV;
};

} // namespace Deepcall
