/*
 * Prepares save data and story switches, enters a floor and checks what the entry left behind:
 * town levels, house pieces, gates, chests, lights and the banner's record. Save data, switches
 * and scripted random draws are shared state, so the order of setting, entering and reading
 * matters. Where a result has to last, a second entry or Start() comes before it is read.
 */
#include "world/WorldTest.hpp"

#include "town/npc/Npc.hpp"
#include "town/npc/Npcs.hpp"
#include "world/floor/CaosGate.hpp"
#include "world/floor/FloorEvents.hpp"
#include "world/floor/TileLights.hpp"
#include "world/floor/TreasureGate.hpp"
#include "world/objects/Treasures.hpp"

#include <set>

namespace Deepcall::Testing {
namespace {

using SW::Index;
using FloorEventTest = WorldTest;

// Rows probe their threshold from both sides: with a deepest floor of 2 the shopkeeper stays at 5,
// with 3 the status becomes 6 and the home level goes from 2 to 3. The bartender's row leaves the
// level at 6. The rows share one save, so the job check at the end sees what they unlocked
// together.
TEST_F(FloorEventTest, TheTownGrowsWithTheDeepestFloor) {
    struct Case {
        Index index;
        int from;
        int deepest;
        int level;
        int levelAfter;
    };
    const Case cases[]{{Index::ShopkeeperStatus, 5, 3, 2, 3},   {Index::BuyerStatus, 0, 7, 5, 6},
                       {Index::BartenderStatus, 0, 9, 6, 6},    {Index::AlchemistStatus, 0, 10, 8, 9},
                       {Index::BlacksmithStatus, 0, 11, 9, 10}, {Index::OldfighterStatus, 0, 15, 10, 11},
                       {Index::BagSellerStatus, 0, 30, 11, 12}};
    for (const Case& step : cases) {
        SW::Set(step.index, step.from);
        Data().pFieldLevel = step.level;
        Data().pMaxFloor = step.deepest - 1;
        EnterFloor(1);
        EXPECT_EQ(SW::Get(step.index), step.from) << step.deepest;
        Data().pMaxFloor = step.deepest;
        EnterFloor(1);
        EXPECT_EQ(SW::Get(step.index), step.from + 1) << step.deepest;
        EXPECT_EQ(Data().pFieldLevel, step.levelAfter);
    }
    for (const auto& [job, unlocked] : {std::pair(100, 1), {101, 1}, {102, 0}, {103, 1}})
        EXPECT_EQ(SW::Get(Index{job}), unlocked) << job;
}

// A single entry has to run the whole chain from level 7 to 12, so a step must see the status that
// the one before it has just set.
TEST_F(FloorEventTest, StepsOfTheTownFollowEachOtherInOneEntry) {
    SW::Set(Index::BartenderStatus, SW::Bartender::BuildBar);
    Data().pFieldLevel = 7;
    Data().pMaxFloor = 30;
    EnterFloor(2);
    EXPECT_EQ(Data().pFieldLevel, 12);
}

TEST_F(FloorEventTest, TheFirstHouseIsBuiltUnlessThePlayerHasBegunOne) {
    const auto placed = [] { return Data().GetHouseFloorContainer()->GetItems(); };
    SW::Set(Index::CarpenterStatus, SW::Carpenter::BuildingHouse);
    EnterFloor(2);
    EXPECT_TRUE(placed().empty());
    EnterFloor(3);
    // Sets of positions count distinct cells, so two tiles on one cell would lower the figure. The
    // 24 wall and 26 floor cells leave 2 of the 52 pieces for other things.
    std::map<Master::Addon::Type, std::set<std::pair<float, float>>> cells;
    for (const GameItemPtr& item : placed())
        cells[Master::Addon::Type{item->pModel}].emplace(item->pLocation.x, item->pLocation.y);
    EXPECT_EQ(cells[Master::Addon::Type::WallStucco].size(), 24u);
    EXPECT_EQ(cells[Master::Addon::Type::FloorTile].size(), 26u);
    EXPECT_EQ(placed().size(), 52u);

    // With the status set back, the pieces already placed are what prevents a second house: 52
    // grows to 53, not to 104.
    SW::Set(Index::CarpenterStatus, SW::Carpenter::BuildingHouse);
    EnterFloor(3);
    EXPECT_EQ(placed().size(), 53u) << "only another record book";
}

TEST_F(FloorEventTest, ATreasureGateIsDrawnOnceAndKeepsItsColourAndDoors) {
    const int floor = static_cast<int>(
        std::ranges::find_if(Master::TreasureGatePoint, [](auto cell) { return cell != Master::NoGate; }) -
        Master::TreasureGatePoint.begin());
    const auto redraw = [&](std::initializer_list<double> draws) {
        // The floor is entered before the draws are scripted, so that Init() gets them and not the
        // entry. Undrawn makes Init() roll again.
        EnterFloor(floor);
        Director().pNpcs->ReloadFloor();
        Data().GetMapInfo(floor)->pIsTreasureGate = MapInfo::TreasureGate::Undrawn;
        Random::Rules().Script(draws);
        Director().pFloorEvents->Init();
    };
    redraw({200});
    EnterFloor(floor);
    EXPECT_TRUE(All<TreasureGate>().empty());
    // A first draw of 199 yields a gate, where 200 above yielded none. The second draw picks the
    // colour: 500 gives 0, 499 gives 1, 199 gives 2 and 49 gives 3.
    for (const auto& [draw, color] : {std::pair(500, 0), {499, 1}, {199, 2}, {49, 3}}) {
        redraw({199, static_cast<double>(draw)});
        EXPECT_EQ(All<TreasureGate>().at(0)->GetColor(), color);
    }

    Data().GetMapInfo(floor)->pIsOpenedTreasureGate = true;
    EnterFloor(floor);
    const TreasureGate& gate = *All<TreasureGate>().at(0);
    EXPECT_EQ(gate.pStoneLeft->pSprite, gate.pSpriteStoneGold);
    EXPECT_EQ(gate.pDoorLeftImage->Object().LocalPosition(), Vec2(-0.6f, 2));
}

TEST_F(FloorEventTest, TheChaosGateFollowsTheStoryAndClosesInFourSeconds) {
    SW::Set(Index::VerusituStatus, SW::Verusitu::Complete);
    EnterFloor(50);
    EXPECT_FALSE(All<CaosGate>().at(0)->IsOpened());

    SW::Set(Index::VerusituStatus, SW::Verusitu::Appeared);
    EnterFloor(50);
    EXPECT_EQ(Director().pNpcs->GetFixedNpc(Master::Npc::Type::Verusitu)->Object().Position(),
              Map().GetCellFoot({59, 13}));
    CaosGate& gate = *All<CaosGate>().at(0);
    const auto doorX = [&] { return gate.pDoorRightImage->Object().LocalPosition().x; };
    EXPECT_EQ(doorX(), 2);
    // The door slides from x 2 to x 1: after 2 seconds it is still on its way, after 4.1 it has
    // arrived.
    gate.CloseDoor(true);
    Wait(2);
    EXPECT_GT(doorX(), 1);
    Wait(2.1f);
    EXPECT_EQ(doorX(), 1);
}

TEST_F(FloorEventTest, TheGateChestCountsAsEmptiedOnlyWhenItsStoneIsPickedUp) {
    const auto chest = [] { return Director().pTreasures->GetList().front(); };
    // The second pass is the real check: the chest opened in the first is closed again, because
    // its stone was left lying.
    for (int visit = 0; visit < 2; ++visit) {
        EnterFloor(50);
        ASSERT_FALSE(chest()->IsOpen());
        Director().pTreasures->Open(chest()->id);
    }
    PickUp(*Dropped().at(0));
    Start();
    EXPECT_TRUE(chest()->IsOpen());
    EXPECT_EQ(Data().FindItemInBag(GameItem::Category::Resource, Resource::EverTranstone)->pSlotNum, -1);
}

TEST_F(FloorEventTest, AGateStoneThatASaveCaughtOnTheGroundComesOnlyFromItsChestAgain) {
    const auto chest = [] { return Director().pTreasures->GetList().front(); };
    const auto stones = [] {
        return std::ranges::count_if(Data().GetGroundContainer()->GetItems(), [](const GameItemPtr& item) {
            return item->Is(GameItem::Category::Resource, Resource::EverTranstone);
        });
    };
    EnterFloor(50);
    Director().pTreasures->Open(chest()->id);
    ASSERT_TRUE(Data().Save());
    Start();
    EXPECT_EQ(stones(), 0);
    ASSERT_FALSE(chest()->IsOpen());
    Director().pTreasures->Open(chest()->id);
    // A count of 2 would mean that the saved stone had come back beside the chest's new one.
    EXPECT_EQ(stones(), 1);
}

TEST_F(FloorEventTest, LightsFollowTheClockOnlyAtHome) {
    const auto intensityAt = [&](float minute) {
        Data().pFieldUpdateTime = minute * 60;
        Step();
        return Director().pTileLights->GetList().front()->pLight->pIntensity;
    };
    EnterFloor(0);
    const float full = intensityAt(24);
    EXPECT_GT(full, 0);
    EXPECT_EQ(intensityAt(10), 0);
    EXPECT_NEAR(intensityAt(19), full / 2, 0.01);
    EnterFloor(1);
    EXPECT_EQ(intensityAt(10), full);
}

TEST_F(FloorEventTest, TheBannerPaysForARecordOnlyOnceItHasGrown) {
    Data().pMaxFloor = 10;
    EnterFloor(12);
    // Leaving early must cancel the banner of floor 12; the wait here gives a leftover one time to
    // pay out.
    EnterFloor(2);
    Wait(3);
    EXPECT_EQ(Data().pMaxFloor, 10) << "left too soon";
    EXPECT_EQ(Data().pGems, 0);

    EnterFloor(12);
    Director().pEnemies->Clear();
    Wait(3);
    EXPECT_TRUE(Shows("地下 12 階"));
    // The sum is 12 - 10, so it has to be worked out before the record is raised.
    EXPECT_TRUE(Shows("＋2")) << "by the previous deepest floor";
    Start();
    EXPECT_EQ(Data().pMaxFloor, 12);
    EXPECT_EQ(Data().pGems, 2);
}

TEST_F(FloorEventTest, TheBannerNamesTheTreasureRoomAndTheDeepAndRecordsTheFirstFloorsAtOnce) {
    EnterFloor(2);
    EXPECT_EQ(Data().pMaxFloor, 2);
    // Floor -1 has no depth to show, so its title takes the 23 stored here.
    Data().pTreasureBackupFloorNo = 23;
    for (const auto& [floor, title] : {std::pair(-1, "地下 23 階 - 宝物庫"), {51, "地下 51 階 - 魔界"}}) {
        JumpTo(floor, 0, 0);
        Wait(2);
        EXPECT_TRUE(Shows(title));
    }
}

} // namespace
} // namespace Deepcall::Testing
