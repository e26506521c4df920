/*
 * Checks what a floor holds after kills, openings, restarts and return visits. Each test arranges
 * stored state in Data(), enters a floor so that its population is drawn from that state, and then
 * reads the live lists through Director(). Start() stands for a restart, so what is still true
 * after it came from stored state. Many tests write to Data() before entering the floor, because
 * the entry is what reads it.
 */
#include "world/WorldTest.hpp"

#include "engine/scene/Time.hpp"
#include "town/npc/Npc.hpp"
#include "world/floor/Levers.hpp"
#include "world/objects/Stones.hpp"
#include "world/objects/Treasures.hpp"

#include <set>

namespace Deepcall::Testing {
namespace {

using ChestType = Master::Treasure::Type;

class PopulationTest : public WorldTest {
protected:
    static const auto& Chests() { return Director().pTreasures->GetList(); }

    // A multiset compares two populations whatever the order of the list, and still counts
    // duplicates: two monsters of one kind and level are two entries.
    static std::multiset<std::pair<int, int>> KindsAndLevels() {
        std::multiset<std::pair<int, int>> all;
        for (const auto& monster : Monsters())
            all.emplace(monster->pStatusBase->pType, monster->pStatusBase->pLevel);
        return all;
    }

    // The jump comes last, because the room is filled on arrival from the three values set before
    // it. Floor -1 is the treasure room, and `from_` is the floor whose gate leads there.
    void EnterTreasureRoom(int from_, int gate_color_) {
        Data().pTreasureBackupFloorNo = from_;
        Data().pNeedTreasureEnemyLotting = true;
        Data().GetMapInfo(from_)->pTreasureGateColor = gate_color_;
        JumpTo(-1, 0, 0);
    }
};

TEST_F(PopulationTest, AKilledMonsterStaysAwayOverARestartUntilItsPointHasCooled) {
    EnterFloor(3);
    const std::size_t count = Monsters().size();
    // With a single monster, the count after the kill would be zero, and an empty floor would pass
    // for a remembered kill.
    ASSERT_GT(count, 1u);
    Kill(*Monsters().front());
    // Copied, not referenced, because the restart below comes before its last use. The kill's
    // timer is taken to be the last in the list.
    const SpawnCoolTimer timer = Data().pEnemySpawnCoolTimers.back();
    Data().Save();
    Start();
    EXPECT_EQ(Monsters().size(), count - 1);

    // Looks the timer up by its cell in the current list at each call, so it also works after the
    // list has been changed.
    const auto isCooling = [&] {
        return std::ranges::any_of(Data().pEnemySpawnCoolTimers, [&](const SpawnCoolTimer& other) {
            return other.pX == timer.pX && other.pY == timer.pY;
        });
    };
    // Stops two seconds short of the end, then goes two past it. A timer ending 600 seconds ahead
    // moves the clock by 598, then by 4. The margin leaves room for the time that the steps
    // themselves take.
    AdvanceClock(timer.pTimer - Time::UnixNow() - 2);
    Step();
    EXPECT_TRUE(isCooling());
    AdvanceClock(4);
    Step();
    EXPECT_FALSE(isCooling());
}

TEST_F(PopulationTest, ADeepFloorKeepsItsMonstersUntilThePartyComesHome) {
    JumpTo(60, 0, 0);
    const auto first = KindsAndLevels();
    EXPECT_FALSE(Director().pEnemies->IsAllKeyDead()) << "a key point always fills";
    // Floor 60 keeps its spawns in the chaos lists, so the list for the fixed floors stays empty.
    EXPECT_TRUE(Data().pEnemySpawnItems.empty());
    // A second jump without going home must bring back the same draw.
    JumpTo(60, 0, 0);
    EXPECT_EQ(KindsAndLevels(), first);

    // Monsters() answers a copy of the list, so killing while looping does not disturb the loop.
    for (const auto& monster : Monsters())
        Kill(*monster);
    EXPECT_TRUE(Data().pChaosEnemySpawnItems.empty());
    for (const SpawnCoolTimer& timer : Data().pChaosEnemySpawnCoolTimers)
        EXPECT_THAT(timer.pTimer - Time::UnixNow(), testing::AllOf(testing::Gt(990), testing::Lt(20000)));
    // The visit to floor 0 is what differs from the repeated jump above: after it the floor is
    // populated again, although everything on it was killed.
    EnterFloor(0);
    JumpTo(60, 0, 0);
    EXPECT_FALSE(Monsters().empty());
}

TEST_F(PopulationTest, AnEmptiedChestPointShowsAnOpenChestAndAFailedOneThePlainestKind) {
    // Stores the draw for floor 7 beforehand, so that the chest's kind is known and not left to
    // chance.
    Data().pTreasureSpawnItems.push_back({7, 17, 8, static_cast<int>(ChestType::R6)});
    EnterFloor(7);
    Director().pTreasures->Open(Chests().at(0)->id);
    Start();
    EXPECT_TRUE(Chests().at(0)->IsOpen());
    EXPECT_EQ(Chests().at(0)->pType, ChestType::R6);

    // Floor 8's chest fails six times in ten.
    do {
        // Forgets the last draw, so that each entry draws again. With six failures in ten the loop
        // ends after fewer than two entries on average. It leaves with the failed draw still
        // stored.
        Data().pTreasureSpawnItems.clear();
        EnterFloor(8);
    } while (!Chests().empty());
    // Nothing is cleared this time, so this entry meets the stored failure and shows it as an open
    // chest of kind N1.
    EnterFloor(8);
    EXPECT_TRUE(Chests().at(0)->IsOpen());
    EXPECT_EQ(Chests().at(0)->pType, ChestType::N1);
}

TEST_F(PopulationTest, TheDoubleClayCellGivesTwoLumpsFromOnePoint) {
    Data().pStoneSpawnCoolTimers.clear();
    // The one spawn item is on floor 0 at cell (89, 32), the same cell the party is put on below.
    Data().pStoneSpawnItems = {{0, 89, 32}};
    EnterFloor(0);
    Put({89, 32});
    Wait(1);
    EXPECT_EQ(CountOf(Resource::Clay), 2);
    // Enters again without storing a new item. The total staying at 2, not rising to 4, shows that
    // the point was used up by the first visit.
    EnterFloor(0);
    Put({89, 32});
    Wait(1);
    EXPECT_EQ(CountOf(Resource::Clay), 2);
}

TEST_F(PopulationTest, TheTreasureRoomRemembersWhatWasKilledAndOpened) {
    EnterTreasureRoom(23, 3);
    ASSERT_EQ(Chests().size(), 8u);
    for (const auto& chest : Chests()) {
        EXPECT_EQ(chest->GetImageType(), Treasure::ImageType::Gold);
        EXPECT_THAT(Master::Treasure::BossTypes.Find(chest->pType), testing::AllOf(testing::Ge(0), testing::Le(4)));
    }
    const std::size_t monsters = Monsters().size();
    Kill(*Monsters().front());
    Director().pTreasures->Open(Chests().front()->id);
    Start();
    // One of eight was opened and the restart leaves seven, so an opened chest here is gone and
    // not shown open as on an ordinary floor.
    EXPECT_EQ(Chests().size(), 7u);
    EXPECT_EQ(Monsters().size(), monsters - 1);

    // Asks for a new draw of monsters, which brings back the killed one. The opened chest is not
    // part of that draw and stays away.
    EnterTreasureRoom(23, 3);
    EXPECT_EQ(Chests().size(), 7u);
    EXPECT_EQ(Monsters().size(), monsters) << "a new visit draws the monsters anew";
}

TEST_F(PopulationTest, WhatAnOpenedBoxThrewOutIsThePlayersAgainAfterAKillAndNeverTwice) {
    EnterTreasureRoom(23, 3);
    Director().pTreasures->Open(Chests().front()->id);
    // Ids are gathered in a set, so that the comparison after the restart is by identity and not
    // by order.
    std::set<std::int64_t> loot;
    for (const GameItemPtr& item : Data().GetGroundContainer()->GetItems())
        loot.insert(item->id);
    ASSERT_FALSE(loot.empty());

    Start(); // As after a kill: nothing was saved since the box.
    EXPECT_EQ(Chests().size(), 7u) << "the box stays opened";
    std::set<std::int64_t> lying;
    for (const Ref<Drop>& drop : Dropped()) {
        lying.insert(drop->GetItem()->id);
        // Measures from where the drop will land, not from where it is in flight.
        EXPECT_LT(Distance(drop->pDropTo, Leader().GetFootPos()), 5) << "thrown about the party";
    }
    EXPECT_EQ(lying, loot);

    // Dropped() answers a reference to the live list, which picking up empties, so the loop runs
    // over a copy.
    const std::vector<Ref<Drop>> drops = Dropped();
    for (const Ref<Drop>& drop : drops)
        PickUp(*drop);
    EXPECT_TRUE(Data().GetGroundContainer()->GetItems().empty());
    // Loot can end up as gold or as items in the bag, so both are noted and compared after the
    // restart.
    const std::int64_t gold = Data().pGold;
    const std::vector<std::int64_t> bag = Bag()->pItemIds;
    // Unlike the first restart, this one follows a save. Loot handed out twice would show as new
    // drops, more gold or further ids in the bag.
    ASSERT_TRUE(Data().Save());
    Start();
    EXPECT_TRUE(Dropped().empty());
    EXPECT_EQ(Data().pGold, gold);
    EXPECT_EQ(Bag()->pItemIds, bag);
}

TEST_F(PopulationTest, ChestsFarBelowTheLastBandStayInsideTheTables) {
    EnterTreasureRoom(400, 0);
    EXPECT_EQ(Chests().size(), 8u);
    // Visits ten floors, 400 to 409, so that chests are drawn for each of these depths.
    for (int floor = 400; floor < 410; ++floor)
        JumpTo(floor, 0, 0);
    EXPECT_FALSE(Data().pChaosTreasureSpawnItems.empty());
}

TEST_F(PopulationTest, OnEveryCagedFloorAPartyFromBelowLetsItselfOutByTheLever) {
    int deepFloor = Master::LastFixedFloor;
    for (const Lever& lever : Levers) {
        const bool fixed = lever.type == Defines::FloorType::ChaosRoad;
        // Rises for every lever, even one on a fixed floor, so no two levers share a deep floor.
        // The third lever, if not fixed, uses LastFixedFloor + 15.
        deepFloor += 5;
        MapInfo& info = *Data().GetMapInfo(fixed ? lever.index : deepFloor);
        // The floor's layout is overwritten before the jump, because the jump loads the map from
        // it. For a fixed floor the lever's index is also the floor number.
        info.pFieldType = lever.type;
        info.pFieldIndex = lever.index;
        SCOPED_TRACE(info.GetName());
        JumpTo(info.pFloorNo, lever.cell.x, lever.cell.y + 1);
        const auto isCaged = [] { return !Map().GetLayerWithName("cage")->pTiles.empty(); };
        ASSERT_TRUE(isCaged());
        // The party stands one cell below the lever, so facing up turns the leader towards it.
        TapFacingUpFrom({lever.cell.x, lever.cell.y + 1});
        EXPECT_TRUE(WaitUntil([&] { return !isCaged(); }));
    }
}

TEST_F(PopulationTest, ADragonCampStandsForOneStayOnly) {
    // Searches anew at each call and answers null once the hole is gone, so it can be asked before
    // and after mining.
    const auto hole = [] {
        const auto& stones = Director().pStones->GetList();
        const auto found = std::ranges::find_if(stones, [](const auto& stone) { return stone->pIsDragonHole; });
        return found == stones.end() ? nullptr : found->Get();
    };
    const auto isPitched = [] { return Map().Object().FindChild("camp_obj")->IsActiveSelf(); };
    int floor = 1;
    // Starts at floor 2 and stops at the first map that has places for a dragon camp.
    do
        EnterFloor(++floor);
    while (Map().pCampDragon.empty());
    ASSERT_LE(floor, 31);
    // Whether the camp is pitched is left to chance, so the map state is cleared and the floor
    // entered again until it is. The assertion ends the loop after 100 tries.
    for (int expedition = 0; !isPitched(); ++expedition) {
        ASSERT_LT(expedition, 100);
        Data().ClearMapAndChaos();
        EnterFloor(floor);
    }
    EXPECT_GE(All<Npc>().size(), Map().pCampDragon.size() - 1);
    const MapInfo& info = *Data().GetMapInfo(floor);
    // Prices and models are parallel lists, matched by position, so their lengths must agree.
    EXPECT_EQ(info.pDragonShopPrice.size(), info.pDragonShopResModels.size());
    for (const int model : info.pDragonShopResModels)
        EXPECT_THAT(Resource{model}, testing::AnyOf(Resource::Iron, Resource::HealPotion, Resource::MagicPotion));

    FillBags();
    Director().pStones->Mining(hole()->id);
    ASSERT_TRUE(hole()) << "full bags leave the hole as it is";
    // Frees a single place, enough for the one iron that the hole gives.
    Data().RemoveItem(Bag()->GetItems().back());
    Director().pStones->Mining(hole()->id);
    EXPECT_EQ(CountOf(Resource::Iron), 1);
    EXPECT_FALSE(hole());

    // Returns without clearing the map state, so the stay counts as over and the camp must be
    // gone.
    EnterFloor(floor);
    EXPECT_FALSE(isPitched());
}

} // namespace
} // namespace Deepcall::Testing
