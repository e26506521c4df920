/*
 * Keeps one GameData per running game and moves it to and from its save file. The first Instance()
 * call loads the state: either saved JSON replaces it or reset() builds a new game, and both paths
 * then run through Migrate(), the party and the clean-up of items. Save() and Clear() reach the
 * same file through the shared Slot, whose notice hears the outcome of each save.
 */
#include "core/state/GameData.hpp"

#include "BuildSettings.hpp"
#include "core/Floors.hpp"
#include "core/services/TimeUtil.hpp"
#include "core/state/Lists.hpp"
#include "core/state/SaveNotice.hpp"
#include "engine/scene/PerGame.hpp"
#include "engine/scene/Runtime.hpp"
#include "masterdata/SW.hpp"

namespace Deepcall {
namespace {

using ContainerType = Master::Container::Type;
using Place = GameContainer::Place;

constexpr int FirstVersion = 1;
constexpr int CurrentVersion = 2;
constexpr glm::vec3 SpareChestCell{47, 58, 0};

/// The state of the running game, and the file behind it.
struct Slot {
    SaveFile file{Runtime::Current().DataFolder(), GameData::GetSaveIdentifier()};
    GameData state;
    bool opened = false;
    SaveNotice notice;
};

} // namespace

SaveFile::Identifier GameData::GetSaveIdentifier() {
    // The debug start replaces the party and empties the bag, so it must never meet the player's save.
    return {.fileName = BuildSettings::DebugStart ? "debug.dat" : "data.dat",
            .password = std::string(BuildSettings::SavePassword),
            .tag = "all"};
}

GameData& GameData::Instance() {
    Slot& slot = PerGame<Slot>();
    // Marked first: the heroes who resume during the load ask for the state again.
    if (!std::exchange(slot.opened, true))
        slot.state.Load();
    return slot.state;
}

bool GameData::Save() {
    // Stamped before ToJson() runs, so the text is made from a state that already holds the new
    // time.
    pLastSaveTime = unixtime();
    Slot& slot = PerGame<Slot>();
    const bool saved = slot.file.Save(ToJson());
    slot.notice.Tell(saved);
    return saved;
}

void GameData::TellFailedSaveAgain() {
    PerGame<Slot>().notice.TellAfterMapChange();
}

void GameData::Clear() {
    PerGame<Slot>().file.Delete();
    reset();
}

// A text that FromJson() refuses leaves this object as it was and counts as not found. The later
// steps have an order: migration may turn bags into chests, and the ids in the bags are checked
// last, after discardUnwornItems() has had its turn.
void GameData::Load() {
    const bool found = PerGame<Slot>().file.Load([this](std::string_view json) {
        std::optional<GameData> saved = FromJson(json);
        if (saved)
            *this = std::move(*saved);
        return saved.has_value();
    });
    if (!found)
        reset();
    // reset() makes the container at Place::Equip with the type Bag, so a new game gets the Equip
    // type here as well.
    GetEquipContainer()->pType = ContainerType::Equip;
    Migrate();
    resumeParty();
    discardUnwornItems();
    for (const GameContainerPtr& bag : GetBagContainers())
        std::erase_if(bag->pItemIds, [this](std::int64_t id) { return !GetItem(id); });
}

void GameData::reset() {
    pFloor = Floors::Home;
    pGold = StartingGold;
    ClearAll(pContainers, pItems, pEnemySpawnCoolTimers, mGameSwitches, pMarketHolds);
    ResizeSwitches();
    CreateContainer(ContainerType::Ground, Place::Ground);
    CreateContainer(ContainerType::Ground, Place::HouseFloor);
    CreateContainer(ContainerType::Bag, Place::Equip);
    CreateContainer(ContainerType::Bag, Place::Personal);
}

void GameData::Migrate() {
    // Only a new game and a save of the first layout have no portrait.
    if (pAvatars.empty())
        restartStory();
    // restartStory() sets FirstVersion, so a restarted state passes through here too and ends at
    // CurrentVersion.
    if (pDataVersion == FirstVersion) {
        pDataVersion = CurrentVersion;
        pRefreshToken.clear();
        pUserId = 0;
    }
    // Both clocks are read once, so all holds are measured from the same moment.
    const std::int64_t now = TimeUtil::GetUtcTimeNow();
    const double steadyNow = TimeUtil::GetSteadyTimeNow();
    for (const MarketHoldPtr& hold : pMarketHolds)
        hold->StartWaitOnLoad(now, steadyNow);
}

void GameData::restartStory() {
    pDataVersion = FirstVersion;
    pFloor = pMaxFloor = Floors::Home;
    pFieldLevel = 1;
    pDeadCount = 0;
    pHasReturnStone = pLanternOn = pHasLanternNormal = false;
    pBlacksmithLuck = 0;
    pLastBlacksmithLuckTime = 0;
    ClearAll(pEnemySpawnCoolTimers, pStoneSpawnCoolTimers, pTreasureSpawnCoolTimers, pTreeSpawnCoolTimers);
    ClearAll(pEnemySpawnItems, pStoneSpawnItems, pTreasureSpawnItems, pTreeSpawnItems);
    ClearAll(pAddonUnlocks, pAlchemyUnlocks);

    for (int index = 0; index <= static_cast<int>(SW::Index::OldfighterStatus); ++index)
        SetSwitchFromSWClass_(index, 0);
    SetSwitchFromSWClass_(static_cast<int>(SW::Index::JobUnlockOffset), 0);

    const GameContainerList bags = GetBagContainers();
    // The bag at index 0 stays; each further one becomes a chest. The list is a copy, so erasing
    // from pContainers neither upsets this loop nor changes the pointer passed along.
    for (std::size_t i = 1; i < bags.size(); ++i)
        packBagIntoChest(bags[i]);
}

void GameData::packBagIntoChest(const GameContainerPtr& bag_) {
    const auto chest = GameItem::CreateWithAddonNoStack(Master::Addon::Type::WoodenChest, 1, GetHouseFloorContainer());
    chest->pLocation = SpareChestCell;
    const GameItemList items = bag_->GetItems();
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        MoveItem(*item, GetItemContainer(chest->id));
    std::erase(pContainers, bag_);
}

} // namespace Deepcall
