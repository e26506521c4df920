/*
 * Plays quests from the board through delivery to reward or surrender, and the kill milestones of
 * the memory book. The tests write quests and kill counts straight into the game data, press
 * through the real screens, and then compare both the messages and what is left in the data. Where
 * a button must do nothing, it is pressed all the same and the data is checked for the absence of
 * a change.
 */
#include "support/UiTest.hpp"
#include "ui/quests/CanvasQuestBoardMenu.hpp"
#include "ui/screens/CanvasMemoryBook.hpp"

namespace Deepcall::Testing {
namespace {

using Master::Quest::RewardType;
using QuestType = Master::Quest::Type;

class QuestTest : public UiTest {
protected:
    // Raises the highest quest id in the data and uses it, so each quest made here has an id of
    // its own. The goods wanted are moss and the reward is 3 of its kind, hence the three gems or
    // three iron expected below.
    static QuestPtr Delivery(int count, RewardType reward, Resource rewardKind = {}) {
        return std::make_shared<Quest>(Quest{.pQuestId = ++Data().pQuestMaxId,
                                             .pQuestType = QuestType::Correct,
                                             .pTargetModel = static_cast<int>(Resource::Moss),
                                             .pTargetNum = count,
                                             .pRewardType = reward,
                                             .pRewardModel = static_cast<int>(rewardKind),
                                             .pRewardNum = 3});
    }

    void OpenBoard(std::string_view choice) {
        Director().pCanvasQuestBoardMenu->Show();
        Press(choice);
    }

    // Expects the report list to be open. It leaves a question unanswered, because a quest whose
    // goods are already handed in asks none and goes straight to its messages.
    void Report() {
        Press("Entry");
        Press("報告");
    }
};

TEST_F(QuestTest, QuestsAreTakenUpToTheLimit) {
    Data().pQuestBoardList = {Delivery(1, RewardType::Gold), Delivery(2, RewardType::Gem)};
    // Stops one short of the limit, so exactly one of the two quests on the board can still be
    // taken.
    while (Data().pQuestReceivedList.size() < Master::Quest::ReceiveLimit - 1)
        Data().pQuestReceivedList.push_back(Delivery(9, RewardType::Gold));
    OpenBoard("クエストを受ける");
    for (const int row : {0, 1}) {
        Press("Entry", row);
        Press("受注");
    }
    // The second attempt must change nothing: the newest quest is still the one that wants 1 moss,
    // and the other stays on the board.
    EXPECT_EQ(Data().pQuestReceivedList.back()->pTargetNum, 1);
    EXPECT_EQ(Data().pQuestBoardList.size(), 1u);
    EXPECT_FALSE(CanPress("Entry"));
    Press("Close");
    Press("Close");
}

// The first report hands in all 4 moss and leaves 10 - 4 = 6 to go. Of the 7 given next only those
// 6 are taken, so 1 moss remains in the bag.
TEST_F(QuestTest, ADeliveryIsMadeInParts) {
    Data().pQuestReceivedList = {Delivery(10, RewardType::Gem)};
    Give(Resource::Moss, 4);
    OpenBoard("クエストを報告する");
    Report();
    EXPECT_THAT(Answer("はい"), HasSubstr(" 4個を納品しますか？"));
    EXPECT_TRUE(Shows("4 / 10"));

    Give(Resource::Moss, 7);
    Report();
    EXPECT_THAT(Answer("はい"), HasSubstr("を6個納品して"));
    EXPECT_THAT(ReadMessages(), HasSubstr("クエストの報酬として、ジェム3個を受け取りました"));
    EXPECT_EQ(CountOf(Resource::Moss), 1);
    Press("Close");

    // Starting again reads the saved game, so the reward and the finished quest must have been
    // saved without any call from the test.
    Start();
    EXPECT_EQ(Data().pGems, 3);
    EXPECT_THAT(Data().pQuestReceivedList, IsEmpty());
}

// Delivering 2 of 5 moss leaves 3 in their slot, so the full bags gain no room for the iron. The
// delivery counts nevertheless, and the reward can be fetched later without handing in moss again.
TEST_F(QuestTest, ARewardThatDoesNotFitWaits) {
    Data().pQuestReceivedList = {Delivery(2, RewardType::Resource, Resource::Iron)};
    const GameItemPtr moss = Give(Resource::Moss, 5);
    FillBags();
    OpenBoard("クエストを報告する");
    Report();
    Answer("はい");
    EXPECT_THAT(ReadMessages(), HasSubstr("バッグに空きがありません"));
    EXPECT_TRUE(Shows("2 / 2"));

    // Frees the one slot that the iron needs.
    Data().RemoveItem(moss);
    Report();
    ReadMessages();
    EXPECT_EQ(CountOf(Resource::Iron), 3);
    Press("Close");
}

TEST_F(QuestTest, AwayFromTheBoardAQuestCanOnlyBeGivenUp) {
    Data().pQuestReceivedList = {Delivery(1, RewardType::Gold)};
    Give(Resource::Moss);
    Wait(1.1f);
    Press("Quest");
    Press("Entry");
    // The moss for this quest is in the bag, so it is the place and not the progress that
    // withholds the button.
    EXPECT_FALSE(FindControl("報告"));
    for (const char* answer : {"いいえ", "はい"}) {
        EXPECT_EQ(Data().pQuestReceivedList.size(), 1u);
        Press("破棄");
        Answer(answer);
    }
    EXPECT_THAT(Data().pQuestReceivedList, IsEmpty());
    Press("Close");
}

using MemoryBookTest = UiTest;

// One press pays all milestones reached and not yet claimed. At 1000 kills that is 141 gems: 1 for
// the first, the 15 that the third case gets without it, and 125 for those beyond 120 kills. The
// text then names no further goal.
TEST_F(MemoryBookTest, MilestonesArePaidOnce) {
    struct Case {
        int kills;
        bool firstClaimed;
        const char* count;
        int gems;
    };
    constexpr auto Rat = Master::Enemy::Type::Rat;
    for (const auto& [kills, firstClaimed, count, gems] :
         {Case{9, false, "討伐数：9 / 10", 0}, Case{10, false, "討伐数：10 / 50", 1},
          Case{120, true, "討伐数：120 / 500", 15}, Case{1000, false, "討伐数：1000", 141}}) {
        SCOPED_TRACE(kills);
        // The cases share one game, so gems and portraits are set back before each.
        Data().pGems = 0;
        Data().pAvatars = {Master::Avatar::Type::HeroFighter};
        Data().pMissionEnemies = {std::make_shared<MissionEnemy>(MissionEnemy{Rat, kills, firstClaimed})};
        Director().pCanvasMemoryBook->Show();
        // The second round finds the button disabled, and pressing it anyway must not pay again.
        for (int claim = 0; claim < 2; ++claim) {
            Press(count);
            EXPECT_EQ(CanPress("報酬を受け取る"), claim == 0 && gems > 0);
            Press("報酬を受け取る");
            ReadMessages();
        }
        EXPECT_EQ(Data().pGems, gems);
        // The milestone of 10 kills also brings a portrait, so the list grows only where that one
        // was still unclaimed.
        EXPECT_EQ(Data().pAvatars.size(), gems > 0 && !firstClaimed ? 2u : 1u);
        Press("Close");
    }
}

} // namespace

} // namespace Deepcall::Testing
