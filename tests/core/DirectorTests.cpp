/*
 * Tests what the director does between and during floors: changes of map, locks on the stairs,
 * music, weather and light, running clocks, the camera and the feed of messages. DirectorTest
 * starts from the shared game fixture, while OpeningTest calls Launch itself so that the first
 * moments can be watched. jump only asks for a change of map, and with fades the test has to let
 * frames pass before it looks at the result. Pausing stops the world's clocks but not the frames,
 * which some tests use to hold everything else still.
 */
#include "support/GameTest.hpp"

#include "core/Floors.hpp"
#include "core/debug/Tester.hpp"
#include "core/services/Fader.hpp"
#include "core/services/Logs.hpp"
#include "core/services/PositionShake.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/ui/RectTransform.hpp"
#include "masterdata/Chaos.hpp"
#include "masterdata/Master.hpp"
#include "masterdata/Plant.hpp"
#include "masterdata/Weapon.hpp"
#include "world/map/MapInfo.hpp"

namespace Deepcall::Testing {
namespace {

using testing::ElementsAre;

class DirectorTest : public GameTest {
protected:
    // The floor in the data is set before the change is asked for. One flag drives both fade
    // arguments, and the callback runs once the change has gone through.
    static void jump(int floor, bool fades, Action callback = {}) {
        Data().pFloor = floor;
        Director().JumpMap(floor, Master::TransPoint[floor].x, Master::TransPoint[floor].y, fades, fades, callback);
    }

    // Leaves the hero in the party; the tests depend on the next change of map to take the dead
    // out.
    static void kill(Hero& hero) {
        hero.pStatus->pHp = 0;
        Data().HeroToGrave(hero.pStatus->id);
    }
};

using OpeningTest = TestOn<Game>;

TEST_F(OpeningTest, ANewGameCallsFromTheDeepAndBeginsAtHome) {
    Launch();
    ASSERT_TRUE(WaitUntil([this] { return Shows("自分を呼ぶ音がする"); }));
    Settle();
    EXPECT_EQ(LeaderCell(), glm::ivec2(50, 68));
    EXPECT_EQ(Leader().pStatus->pName, "？？？");
    EXPECT_TRUE(Data()
                    .GetItem(Leader().GetEquipId(Defines::EquipLayer::Weapon))
                    ->Is(GameItem::Category::Weapon, Master::Weapon::Type::Dagger));
    EXPECT_TRUE(Director().pLightMain->IsRunning());
    EXPECT_EQ(Music(), "Musics/MusicField");

    // A second launch finds the opening already played, so two seconds pass without talk and the
    // game is not left paused.
    Launch();
    EXPECT_FALSE(WaitUntil(IsTalking, 2));
    EXPECT_FALSE(Director().isPause());
}

TEST_F(DirectorTest, AResumedDungeonIsLitWhileItIsRevealed) {
    EnterFloor(1);
    Data().Save();
    Launch();
    // Stops in the middle of the change, because the light has to run before the floor is fully
    // shown.
    ASSERT_TRUE(WaitUntil([] { return Director().IsChangingMap(); }));
    EXPECT_TRUE(Director().pLightMain->IsRunning());
}

TEST_F(OpeningTest, TheDebugStartReplacesTheFirstChangeOfMapOnly) {
    Launch();
    // Set before the first step, so the tester takes over the change of map that begins the game.
    // The later jump home has to be obeyed as asked.
    Director().pTester = &Director().Object().Add<Tester>();
    Data().pGold = 0;
    Step();
    Settle();
    EXPECT_EQ(Data().pFloor, 36);
    EXPECT_EQ(LeaderCell(), glm::ivec2(73, 31));
    EXPECT_EQ(Director().pParty->GetMemberCount(), 3);
    EXPECT_EQ(Leader().pStatus->pLevel, 50);
    // Counts the items in the first bag whose enhance level is 11.
    EXPECT_EQ(std::ranges::count(Data().GetBagContainers()[0]->GetItems(), 11, &GameItem::pEnhanceLevel), 18);
    JumpTo(Floors::Home, 50, 68);
    EXPECT_EQ(Data().pFloor, Floors::Home);
}

TEST_F(DirectorTest, TheDebugStartFetchesTheFirstHeroFromTheTavern) {
    Hire(Master::Hero::Job::Archer, 1);
    // Sends the first hero away while the hired archer keeps the party going, so the debug start
    // has to bring him back as leader.
    Data().DismissalHero(GameData::FirstHeroId);
    Director().pTester = &Director().Object().Add<Tester>();
    jump(Floors::Home, false);
    EXPECT_EQ(Leader().pStatus->id, GameData::FirstHeroId);
    EXPECT_EQ(Director().pParty->GetMemberCount(), 3);
}

TEST_F(DirectorTest, EachKindOfFloorHasItsTuneAndWeatherAndLeavesASoundSave) {
    using enum Defines::FloorType;
    // The type is used only for deep floors, where it is written into the map's info. Other floors
    // keep the info they have.
    const struct {
        int floor;
        Defines::FloorType type;
        std::string tune, weather;
    } cases[]{{4, ChaosRoad, "Floor", ""},
              {5, ChaosRoad, "BossFloor", ""},
              {51, Normal, "Chaos", ""},
              {52, Flame, "FireCold", "EffectMapFlame"},
              {53, Ice, "FireCold", "EffectMapIce"},
              {55, IceBoss, "BossFloor", "EffectMapIce"}};
    for (const auto& [floor, type, tune, weather] : cases) {
        MapInfo& info = *Data().GetMapInfo(floor);
        // Must come before the arrival cell is worked out, since that cell is taken from this info
        // on deep floors.
        if (Floors::IsDeep(floor))
            info = {.pFloorNo = floor, .pFieldType = type, .pIsBoss = Floors::IsBoss(floor)};
        const Master::Point cell =
            Floors::IsDeep(floor) ? Master::Chaos::GetTransPointUp(info) : Master::TransPoint[floor];
        JumpTo(floor, cell.x, cell.y);
        EXPECT_EQ(Music(), "Musics/Music" + tune) << floor;
        // The weather effect hangs below the camera as its first child, and an empty name stands
        // for no effect.
        const GameObject* overView = Director().pCamera->Object().FirstChild();
        EXPECT_EQ(overView ? overView->pName : "", weather) << floor;
        // Each floor's data has to survive being written to JSON and read back.
        EXPECT_TRUE(GameData::FromJson(Data().ToJson())) << floor;
        Settle();
    }
}

TEST_F(DirectorTest, AHeavyMonsterRaisesDustAndShakesTheGroundOnlyNearby) {
    for (const int distance : {30, 3}) {
        Enemy& golem = *Director().pEnemies->Add(Master::Enemy::Type::BrokenGolem,
                                                 LeaderCell() + glm::ivec2{distance, 0}, 1, false, false, false);
        Director().Pause();
        // After 0.15 s the animation has passed from its first frame to the second, which then
        // holds for 10 s. The dust and the shaking thus come from one change of frame.
        golem.Object().Get<AtlasAnim>()->Play({"D2", "D1"}, {0.1f, 10}, true);
        Wait(0.15f);
        EXPECT_TRUE(Scene::Find("EffectFootSmoke"));
        // Dust rises at both distances, but only the golem 3 cells away moves the ground; the one
        // 30 cells away leaves it still.
        EXPECT_EQ(Director().pPositionShake->Object().Position() != Vec2{}, distance == 3);
    }
}

TEST_F(DirectorTest, TheNewestLockSpeaksTheOldestIsLiftedAndANewMapLiftsAll) {
    DirectorMain& director = Director();
    // Lifting a lock that is not there must do nothing, and must not be held against the locks
    // that follow.
    director.FloorDownUnlock();
    director.FloorDownLock("first");
    director.FloorDownLock("second");
    director.FloorUpLock("up");
    // Takes away "first", the older of the two, so the message left is "second".
    director.FloorDownUnlock();
    EXPECT_EQ(director.GetFloorDownLockMessage(), "second");
    jump(1, false);
    EXPECT_FALSE(director.GetFloorDownLockMessage());
    EXPECT_FALSE(director.IsFloorUpLocked());
}

TEST_F(DirectorTest, ASecondChangeOfMapTakesTheFirstOverAtAnyMoment) {
    // The second jump comes before any frame, shortly after the start and further into the fade.
    // Each time the first callback still runs, and runs first, while the leader ends on floor 1
    // with no pause or fade left behind.
    for (const int framesIn : {0, 5, 20}) {
        for (const bool fades : {true, false}) {
            std::vector<int> calls;
            jump(3, true, [&] { calls.push_back(3); });
            Step(framesIn);
            jump(1, fades, [&] { calls.push_back(1); });
            Wait(1);
            EXPECT_THAT(calls, ElementsAre(3, 1));
            EXPECT_EQ(LeaderCell(), glm::ivec2(Master::TransPoint[1].x, Master::TransPoint[1].y));
            EXPECT_EQ(Pauses(), 0);
            EXPECT_FALSE(Director().pFader->IsRunning());
        }
    }
}

TEST_F(DirectorTest, ACallbackMayStartTheNextChangeOfMap) {
    // The callback asks for another change while the first is just finishing. The music of home
    // shows that the second went through, and the pause count that both were released.
    jump(1, true, [] { jump(Floors::Home, true); });
    Wait(2);
    EXPECT_EQ(Music(), "Musics/MusicField");
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(DirectorTest, TheDeadStayBehindAndTheFirstHeroRisesAtHome) {
    // Keeps one hero alive, as a party with nobody left is defeated instead of changing floors.
    Hire(Master::Hero::Job::Witch, 1);
    EnterFloor(1);
    kill(Leader());
    EnterFloor(1);
    // On a dungeon floor the dead hero is dropped from the party. Only the arrival at home brings
    // the first hero back, which makes two members again.
    EXPECT_FALSE(Director().pParty->GetHeroWithID(GameData::FirstHeroId));
    jump(Floors::Home, false);
    EXPECT_TRUE(Director().pParty->IsAlive(GameData::FirstHeroId));
    EXPECT_EQ(Director().pParty->GetMemberCount(), 2);
}

TEST_F(DirectorTest, WithNobodyAliveTheDefeatGoesAhead) {
    EnterFloor(1);
    kill(Leader());
    bool arrived = false;
    jump(2, true, [&] { arrived = true; });
    ASSERT_TRUE(WaitUntil(IsTalking));
    Settle();
    // The defeat replaces the change that was asked for: its callback never runs, and the party
    // wakes at home instead of on floor 2.
    EXPECT_FALSE(arrived);
    EXPECT_EQ(Data().pFloor, Floors::Home);
    EXPECT_EQ(Data().pDeadCount, 1);
}

TEST_F(DirectorTest, TheMainLightMakesUpForTheDaylight) {
    const struct {
        float minute;
        bool lantern;
        float ambient, intensity;
    } cases[]{{0, true, 1, 0}, {19, true, 0.5f, 6}, {19, false, 0.5f, 1.5f}, {24, false, 0, 3}, {29, true, 0.5f, 6}};
    for (const auto& [minute, lantern, ambient, intensity] : cases) {
        // The table is in minutes and the clock in seconds, so minute 19 is 1140 s.
        Data().pFieldUpdateTime = minute * 60;
        Data().pLanternOn = lantern;
        Step();
        EXPECT_NEAR(Lighting::Ambient().g, ambient, 0.01f) << minute;
        EXPECT_NEAR(Director().pLightMain->pIntensity, intensity, 0.01f) << minute;
    }
}

TEST_F(DirectorTest, TheTreasureRoomTakesTheColourOfItsGate) {
    Data().pTreasureBackupFloorNo = 7;
    Data().GetMapInfo(7)->pTreasureGateColor = 2;
    Data().pLanternOn = true;
    JumpTo(Floors::TreasureRoom, 0, 5);
    // The room has its own place of arrival, and the cell handed to the jump is not used.
    EXPECT_EQ(LeaderCell(), glm::ivec2(38, 73));
    EXPECT_EQ(Lighting::Ambient(), (Color{0.05f, 0.05f, 0.3f}));
    // Matches 12 * (1 - 0.3), with 0.3 as the brightest channel of the ambient colour.
    EXPECT_FLOAT_EQ(Director().pLightMain->pIntensity, 8.4f);
    EXPECT_EQ(Music(), "Musics/MusicTreasureRoom");
}

TEST_F(DirectorTest, TheClocksRunOutOnlyWhileTheWorldRuns) {
    GameData& data = Data();
    // The clocks are set a tenth of a second before they run out, so the half second after the
    // pause carries each of them over its limit.
    data.pLanternOn = true;
    data.pOilCurrent = 1;
    data.pOilTimer = 59.9f;
    data.pFieldUpdateTime = 1799.9f;
    data.pLastBlacksmithLuckTime = 10799.9f;
    data.pSpawnUp = 2;
    data.pSpawnUpTimer = 0.1f;
    // One growth point short of ripe, with its own clock about to give the next one.
    const FarmGrowPtr farm = data.GetAndCreateFarm(1, 1);
    *farm = {.pPlantType = 0, .pGrowCount = Master::Plant::GrowPoints[0] - 1, .pFieldUpdateTime = 1799.9f};
    // One entry is due now and the other in a minute, so exactly one may be left at the end.
    data.pChaosStoneSpawnCoolTimers = {{.pTimer = GameData::unixtime()}, {.pTimer = GameData::unixtime() + 60}};

    const std::string before = data.ToJson();
    Director().Pause();
    Wait(2);
    // Comparing all of the data as JSON catches any value that moves during the pause, not just
    // the clocks set above.
    EXPECT_EQ(data.ToJson(), before);
    Director().Resume();
    Wait(0.5f);

    EXPECT_FALSE(data.pLanternOn);
    EXPECT_THAT(FeedLines(), ElementsAre("ランタンのオイルが尽きた"));
    // The clock starts again near 0 after passing 1800 s instead of counting on.
    EXPECT_LT(data.pFieldUpdateTime, 1);
    EXPECT_LT(data.pLastBlacksmithLuckTime, 1);
    EXPECT_EQ(data.pSpawnUp, 0);
    EXPECT_TRUE(farm->pIsComplete);
    EXPECT_EQ(data.pChaosStoneSpawnCoolTimers.size(), 1u);
}

TEST_F(DirectorTest, TheViewStaysWhereTheLastHeroFell) {
    const auto view = [] {
        return std::pair(Director().pCamera->Object().LocalPosition(), Director().pLightMain->Object().Position());
    };
    const auto before = view();
    // With the party empty there is nobody to follow, so both the camera and the light have to
    // keep their last position.
    Director().pParty->Remove(&Leader());
    Wait(0.5f);
    EXPECT_EQ(view(), before);
}

TEST_F(DirectorTest, TheCameraLooksAwayAndComesBackToTheLeader) {
    const GameObject& camera = Director().pCamera->Object();
    const Vec2 rest = camera.Position();
    Director().CameraLookup(Leader().Object().Position() + Vec2{4, 0}, 0.5f);
    Wait(0.25f);
    // Halfway through the time the camera has covered about three quarters of the way, 3 of 4,
    // because the glide slows towards its end.
    EXPECT_NEAR(camera.Position().x, rest.x + 3, 0.2f);
    Wait(1);
    EXPECT_EQ(camera.Position(), rest + Vec2(4, 0));
    // An empty target sends the camera back to the leader. It arrives within 0.3 s, so the 10 s
    // given here do not stretch the way back.
    Director().CameraLookup({}, 10);
    Wait(0.3f);
    EXPECT_EQ(camera.Position(), rest);
}

TEST_F(DirectorTest, TheLookAtIsSeenAtItsEndBeforeTheFollowTakesOver) {
    const GameObject& camera = Director().pCamera->Object();
    GameObject& leader = Leader().Object();
    const Vec2 offset = camera.Position() - leader.Position();
    const Vec2 boundFor = camera.Position();
    Director().CameraLookup(leader.Position() + Vec2{4, 0}, 0.5f);
    Wait(1);
    // The glide back is bound for where the leader stood when it began.
    Director().CameraLookup({}, 0.5f);
    // Sets the glide's end and the place to follow half a unit apart, so that the two can be told
    // from each other in the recorded frames.
    leader.SetPosition(leader.Position() + Vec2{0.5f, 0});
    std::vector<Vec2> seen;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        seen.push_back(camera.Position());
    }
    // Finds the first frame in which the camera stood at the end of the glide, not where the
    // leader is now.
    const auto end = std::ranges::find_if(seen, [&](Vec2 at) { return Distance(at, boundFor) < 1e-4f; });
    ASSERT_NE(end, seen.end()) << "the camera never stood where the glide ended";
    // Counted from 0, so the glide ends on the twelfth frame. The frame after it already shows the
    // leader's new place.
    EXPECT_EQ(end - seen.begin(), 11);
    EXPECT_LT(Distance(*(end + 1), leader.Position() + offset), 1e-4f);
}

TEST_F(DirectorTest, FeedLinesStackUpAndLeave) {
    Logs& logs = *Director().pLogs;
    logs.Create("one");
    // Adds nothing, as a line with this text is already there.
    logs.CreateIfNone("one");
    // Even a delay of 0 puts the line off, so it lands after "two", which is created later.
    logs.Create("three", 0);
    // Mirrors the lines that appear from now on: the first stays at x 20, while the third sits at
    // -20. They are 80 apart in height, or 40 for each line.
    Data().pReverseController = true;
    logs.CreateIfNone("two");
    Wait(1);
    EXPECT_THAT(logs.GetTexts(), ElementsAre("one", "two", "three"));
    EXPECT_LT(Distance(RectOf(*logs.Object().Child(0)).AnchoredPosition(), {20, 410}), 0.01f);
    EXPECT_LT(Distance(RectOf(*logs.Object().Child(2)).AnchoredPosition(), {-20, 330}), 0.01f);
    Wait(5.3f);
    EXPECT_TRUE(logs.GetTexts().empty());

    // Still waiting when the map changes, so it must never appear. The line created five frames
    // into the fade has to be cleared as well.
    logs.Create("cancelled", 1);
    jump(Floors::Home, true);
    Step(5);
    logs.Create("cleared");
    Wait(2);
    EXPECT_TRUE(logs.GetTexts().empty());
}

} // namespace
} // namespace Deepcall::Testing
