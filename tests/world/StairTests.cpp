/*
 * Walks the leader onto stairs and checks the floor reached, the cell of arrival and the message
 * shown when a stair is barred. Most tests go through Take(), which leaves the current cell,
 * touches the stair and waits until things settle. Tests that need to act between the contact and
 * the end of the change place the party by hand. Since a floor change also saves, a restart after
 * it shows what was written.
 */
#include "world/WorldTest.hpp"

#include "core/state/SaveNotice.hpp"
#include "masterdata/Chaos.hpp"

namespace Deepcall::Testing {
namespace {

using testing::HasSubstr;

class StairTest : public WorldTest {
protected:
    /// Steps off whatever stair the leader stands on and onto that one; answers what was said.
    std::string Take(Vec2 stair_) {
        // Without monsters nothing can interrupt the way to the stair.
        Director().pEnemies->Clear();
        // The party must first leave the stair it arrived on, since standing there does not take
        // it. The cell (-5, -5) lies off the map's stairs.
        Put({-5, -5});
        Step(2);
        Put(stair_);
        Step(2);
        return Settle();
    }
    // The stair is read from the map before Take() begins, so it belongs to the floor being left
    // and not to the one reached.
    std::string Descend() { return Take(Map().pDownStairPos); }
    std::string Ascend() { return Take(Map().pUpStairPos); }
    static Cell At(Master::Point point_) { return {point_.x, point_.y}; }
};

TEST_F(StairTest, TheLeaderWalksDownAndUpAgainAndIsSavedOnArrival) {
    // Gives the leader a meal, so that the last check can see it end on the return to floor 0.
    Leader().pStatusBase->pFoodType = static_cast<int>(Resource::Bread);
    WalkTo(Map().pDownStairPos);
    Settle();
    // Nothing was saved by hand, so finding floor 1 after the restart shows that the arrival saved
    // it.
    Start();
    EXPECT_EQ(Data().pFloor, 1);
    EXPECT_EQ(LeaderCell(), Cell(20, 19));

    Wait(2);
    EXPECT_EQ(Data().pFloor, 1) << "standing on the stair of arrival does not take it";
    // Steps away from the stair of arrival, which only then can be taken.
    WalkTo({20, 22});
    WalkTo(Map().pUpStairPos);
    Settle();
    EXPECT_EQ(Data().pFloor, 0);
    EXPECT_EQ(LeaderCell(), Cell(50, 64));
    EXPECT_EQ(Leader().pStatusBase->pFoodType, CreatureStatus::NoFood);
}

TEST_F(StairTest, ASaveOnAFullDiskIsToldAtOnceAndTheFirstThatWorksAgainSaysSoOnce) {
    // Counts the lines the feed holds at this moment, not all that were ever shown. That is why
    // the failure count can be back at 0 further down.
    const auto told = [](const char* line) { return std::ranges::count(FeedLines(), line); };
    // Less room than a save takes: the write starts, and fails part of the way.
    LimitDisk(1000);
    Descend();
    EXPECT_EQ(Data().pFloor, 1);
    EXPECT_EQ(told(SaveNotice::FailedText), 1);
    EXPECT_TRUE(HasControl()) << "play goes on";
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("No space left on device")));

    // Both saves fail as well, but within RepeatSeconds of the first notice, so no line is added.
    Data().Save();
    Data().Save();
    EXPECT_EQ(told(SaveNotice::FailedText), 1) << "not again at once";
    Wait(SaveNotice::RepeatSeconds);
    Data().Save();
    EXPECT_EQ(told(SaveNotice::FailedText), 2);

    LimitDisk(std::nullopt);
    // The save on arrival is the first to succeed, so it brings the notice of recovery.
    Descend();
    EXPECT_EQ(told(SaveNotice::RecoveredText), 1);
    Data().Save();
    EXPECT_EQ(told(SaveNotice::RecoveredText), 1) << "said once";
    EXPECT_EQ(told(SaveNotice::FailedText), 0);
    TakeErrors();
    // Floor 2 can only come from a save made after the limit was lifted.
    Start();
    EXPECT_EQ(Data().pFloor, 2);
}

TEST_F(StairTest, EveryStaircaseLeadsToTheNextFloorAndBackWithoutBouncing) {
    constexpr int Deepest = 56;
    EnterFloor(1);
    for (int floor = 2; floor <= Deepest; ++floor) {
        if (floor == 51) { // Only the chaos gate leads there.
            JumpTo(floor, 0, 0);
            continue;
        }
        // Kept as a copy, because the map is another one after the descent. Down to floor 50 the
        // party arrives on the same cell as the stair it took.
        const Cell stair = Map().pDownStairPos;
        Descend();
        // Ten more steps give a party that bounces between two stairs the time to change floor
        // again.
        Step(10);
        ASSERT_EQ(Data().pFloor, floor);
        EXPECT_EQ(LeaderCell(), floor <= 50 ? stair : At(Master::Chaos::GetTransPointUp(*Data().GetMapInfo(floor))));
    }
    // Begins on floor 56 and climbs from 55 to 49, so it crosses from the chaos floors to the
    // fixed ones. Floor 50 has its own cell of arrival, (59, 23), because the way from 51 is not
    // an ordinary stair.
    for (int floor = Deepest - 1; floor >= 49; --floor) {
        const Cell stair = Map().pUpStairPos;
        Ascend();
        Step(10);
        ASSERT_EQ(Data().pFloor, floor);
        const Cell fixed = floor == 50 ? Cell(59, 23) : stair;
        EXPECT_EQ(LeaderCell(), floor <= 50 ? fixed : At(Master::Chaos::GetTransPointDown(*Data().GetMapInfo(floor))));
    }
}

TEST_F(StairTest, WagesAreDueOnceOnLeavingTheFirstFloor) {
    Hire(Master::Hero::Job::Witch, 5);
    const std::int64_t wages = Director().pParty->CalcTotalEmployGold();
    ASSERT_GT(wages, 0);
    EnterFloor(1);
    // One gold short of the wages is the nearest amount that must be refused.
    Data().pGold = wages - 1;
    EXPECT_THAT(Descend(), HasSubstr("パーティメンバーに支払うゴールドが不足しています"));
    EXPECT_EQ(Data().pFloor, 1);

    // A second contact during the fade must not pay again.
    Data().pGold = wages * 2;
    // Take() would settle after each contact, so the steps are written out and settling waits
    // until both are done. From twice the wages, one payment leaves the wages and two would leave
    // nothing.
    for (int contact = 0; contact < 2; ++contact) {
        Put({-5, -5});
        Step(2);
        Put(Map().pDownStairPos);
        Step(2);
    }
    Settle();
    EXPECT_EQ(Data().pFloor, 2);
    EXPECT_EQ(Data().pGold, wages);
}

TEST_F(StairTest, TheTreasureRoomAsksAndLeadsBackToTheGate) {
    // The party returns to the cell just below the gate, not onto the gate itself.
    const Cell gate = At(Master::TreasureGatePoint[7]) + Cell(0, 1);
    Data().pTreasureBackupFloorNo = 7;
    Data().pTreasureBackupX = gate.x;
    Data().pTreasureBackupY = gate.y;
    JumpTo(-1, 0, 0);
    // Answers no first and stays on floor -1, then yes and arrives on floor 7. Each round starts
    // off the stair so that the contact happens anew.
    for (const auto& [answer, floor] : {std::pair("いいえ", -1), {"はい", 7}}) {
        Put({38, 73});
        Step(2);
        Put(Map().pDownStairPos);
        Step(2);
        EXPECT_THAT(ReadMessages(), HasSubstr("宝物庫から出ますか？"));
        Press(answer);
        Settle();
        EXPECT_EQ(Data().pFloor, floor);
    }
    EXPECT_EQ(LeaderCell(), gate);
}

TEST_F(StairTest, AVisitorHasNoBusinessInTheDungeon) {
    Director().pIsOtherMap = true;
    EXPECT_THAT(Descend(), HasSubstr("この世界のダンジョンに用はない"));
    EXPECT_EQ(Data().pFloor, 0);
}

TEST_F(StairTest, TheRescueBarsBothStairsUntilTheStoryMovesOn) {
    // Undoes what SetUp() set, and before floor 2 is entered, so that the rescue is still to come.
    SW::Set(SW::Index::ShopkeeperStatus, SW::Shopkeeper::None);
    EnterFloor(2);
    ASSERT_EQ(Monsters().size(), 1u);
    EXPECT_EQ(Director().GetFloorDownLockMessage(), "誰かが助けを求めているようだ");
    Kill(*Monsters().front());
    // The two stairs have separate texts that differ in spelling, 聞いて going up and きいて going down,
    // so neither can replace the other here.
    EXPECT_THAT(Ascend(), HasSubstr("助けた人の話を聞いてみよう"));
    EXPECT_THAT(Descend(), HasSubstr("助けた人の話をきいてみよう"));

    EnterFloor(2);
    // On the second visit the monster is gone and the way up is open, while the way down stays
    // barred with a new message.
    EXPECT_TRUE(Monsters().empty());
    EXPECT_THAT(Descend(), HasSubstr("地上のマクビスに会いにいこう"));
    Ascend();
    EXPECT_EQ(Data().pFloor, 1);
}

} // namespace
} // namespace Deepcall::Testing
