/*
 * Plays the story through in a single test, until the party has reached floor 51 and climbed back
 * to floor 50. The chapter methods depend on the state that earlier ones leave behind, such as
 * town level, goods and position, so they must run in the order given in the test. Clock jumps
 * bring back monsters and stones when they are needed. Between chapters the game is started again
 * to check that the saved progress returns unchanged.
 */
#include "core/state/GameItem.hpp"
#include "story/StoryTest.hpp"

namespace Deepcall::Testing {
namespace {

/// The story from its first line to its last. The hero is given strength and speed, and the clocks are moved.
class WholeStory : public StoryTest {
protected:
    void SetUp() override {
        constexpr std::int64_t Overwhelming = 10'000'000;
        Start();
        // This sits on the weapon, and QuitAndResume does not repeat it; only the blessing is
        // renewed after a restart.
        Leader().GetEquipWeaponItem()->SetAndAddAttr(GameItem::Attr::Atk, Overwhelming);
        bless();
    }

    void BuildTheShop() {
        gather(1, 1);
        GoTo(3);
        OrderTheShop();
        // OrderTheShop leaves the shop under construction. Home is left and entered again before
        // the new town level is expected.
        GoTo(1);
        GoTo(0);
        expectTownLevel(3);
        EXPECT_THAT(TalkTo(Person::Shopkeeper), HasSubstr("一瞬で完成"));
    }

    void BuildTheHouse() {
        EXPECT_THAT(TalkTo(Person::Carpenter), HasSubstr("寝床を作ってやろう"));
        expectTownLevel(4);
        gather(5, 10);
        GoTo(10);
        EXPECT_EQ(SW::Get(BartenderStatus), SW::Bartender::Appeared);

        // The great slime is back by now, so the way up leads through its cage.
        letADayPass();
        GoTo(0);
        expectTownLevel(6);
        EXPECT_EQ(Data().GetHouseFloorContainer()->pItemIds.size(), 52u);
        EXPECT_THAT(TalkTo(Person::Carpenter), HasSubstr("お前の家だ"));
        Settle();
    }

    void BuildTheBar() {
        TalkTo(Person::Transmage);
        EXPECT_THAT(Answer("Close"), HasSubstr("帰還の石をうけとった"));
        EXPECT_THAT(TalkTo(Person::Shopkeeper), HasSubstr("酒場を作って欲しい"));
        Answer("はい");
        Settle();

        // The count is checked after each tree, so it does not matter how many logs one tree
        // yields.
        while (CountOf(Resource::Log) < 20)
            FellTree();
        EXPECT_THAT(TalkTo(Person::Carpenter), HasSubstr("材料は揃った"));
        expectTownLevel(7);
        EXPECT_EQ(CountOf(Resource::Log), 0);
    }

    void CompleteTheTown() {
        TalkTo(Person::Transmage);
        Teleport(9);
        GoTo(20);
        expectTownLevel(11);
        QuitAndResume();
        // CloseTheChaosGate later teleports to this floor, which is reached here for the first
        // time.
        GoTo(31);
        ReturnHome();
        expectTownLevel(12);
    }

    void MeetTheTownspeople() {
        // These people are met only while they are awake, hence the change of hour before the
        // round.
        letADayPass();
        for (const Person person :
             {Person::Bartender, Person::Buyer, Person::Alchemist, Person::Blacksmith, Person::BagSeller}) {
            TalkTo(person);
            // Each of these conversations ends on an open screen, which must be shut before the
            // walk to the next person.
            Press("Close");
        }
        EXPECT_THAT(TalkTo(Person::Oldfighter), HasSubstr("バッグを受け取った"));
        GoTo(1);
        EXPECT_THAT(TalkTo(Person::Priest), HasSubstr("神官のメメクサ"));
        ReturnHome();
    }

    void CloseTheChaosGate() {
        TalkTo(Person::Transmage);
        Press("支払い方法を切り替える");
        Teleport(31);
        GoTo(50);
        QuitAndResume();
        KillKeyCarriers();
        EXPECT_THAT(TalkTo(Person::CaosGate), HasSubstr("我は魔界の賢者"));
        EXPECT_THAT(TalkTo(Person::GateCristalBroken), HasSubstr("均衡は保たれた"));
        Settle();
        EXPECT_THAT(TalkTo(Person::GateCristal), HasSubstr("魔界に転送しますか"));
        Answer("はい");
        Settle();
        // The gate moves the party without takeStairs, so arrive does not run. This wait takes
        // over its part of staying until the new floor is recorded, which the following
        // QuitAndResume relies on.
        EXPECT_TRUE(WaitUntil([] { return Data().pMaxFloor == 51; }));
    }

    /// Only right after the game has saved, as it does on arriving.
    void QuitAndResume() {
        // Floor, deepest floor, town level, gems and all story switches in index order, so that
        // one comparison covers them together.
        const auto progress = [] {
            std::vector<std::int64_t> values{Floor(), Data().pMaxFloor, Data().pFieldLevel, Data().pGems};
            for (int index = 0; index < static_cast<int>(SwitchSize); ++index)
                values.push_back(SW::Get(SW::Index{index}));
            return values;
        };
        const auto before = progress();
        // Starts from the save this time, where SetUp began a new game.
        Start();
        EXPECT_EQ(progress(), before);
        bless();
    }

private:
    static void bless() {
        constexpr float ExtraSpeed = 6;
        constexpr float ForEver = 1e6f;
        // The star makes health() report Plenty, so Rest returns without waiting and fight never
        // breaks off to save its skin.
        Leader().pStar = true;
        Leader().SpeedUp(ExtraSpeed, ForEver);
    }

    /// Monsters and stones come back, and it is an hour at which everybody is awake.
    void letADayPass() {
        constexpr std::int64_t Day = 24 * 60 * 60;
        constexpr float LateMorning = 300;
        AdvanceClock(Day);
        // Set after the clock has moved, so that this hour is the one that stays.
        Data().pFieldUpdateTime = LateMorning;
    }

    /// Goes round the upper floors for as long as it takes.
    void gather(int iron, int stringy) {
        for (int round = 0; CountOf(Resource::Iron) < iron || CountOf(Resource::Stringy) < stringy; ++round) {
            // Ends a search that finds nothing. ASSERT_LT leaves only this method: the test is
            // marked as failed but goes on with its next step.
            ASSERT_LT(round, 30);
            letADayPass();
            // Changes floor in every round: from floor 1 it goes to 2, then to 4, then back to 2.
            // GoTo would do nothing if the floor stayed the same.
            GoTo(Floor() == 2 ? 4 : 2);
            // Takes all the iron on the floor, even beyond the amount asked for, until Mine finds
            // no more.
            while (Mine(Resource::Iron))
                continue;
            if (CountOf(Resource::Stringy) < stringy)
                Hunt();
        }
    }

    void expectTownLevel(int level) {
        // Lets messages and scenes finish first, as the level may change along with them.
        Settle();
        EXPECT_EQ(Data().pFieldLevel, level);
    }
};

TEST_F(WholeStory, LeadsFromANewGameToACompleteTownAndTheDeepFloors) {
    RescueTheMerchant();
    // The chapter before ends in a conversation at home. Arriving on floor 1 makes the fresh save
    // that QuitAndResume needs.
    GoTo(1);
    QuitAndResume();
    BuildTheShop();
    BuildTheHouse();
    BuildTheBar();
    CompleteTheTown();
    QuitAndResume();
    MeetTheTownspeople();
    CloseTheChaosGate();
    QuitAndResume();

    EXPECT_EQ(Floor(), 51);
    EXPECT_EQ(Leader().pStatus->pName, HeroName);
    EXPECT_EQ(Data().GetBagContainers().size(), 2u);
    for (const SW::Index met : {TransmageStatus, BuyerStatus, AlchemistStatus, BlacksmithStatus, PriestStatus,
                                OldfighterStatus, VerusituStatus})
        EXPECT_EQ(SW::Get(met), 2) << static_cast<int>(met);
    EXPECT_EQ(SW::Get(BartenderStatus), SW::Bartender::Idle);

    // Floor 51 was entered through the gate, so its stairs up are used here for the first time,
    // and they must lead to this cell.
    GoTo(50);
    EXPECT_EQ(LeaderCell(), glm::ivec2(59, 23));
}

} // namespace
} // namespace Deepcall::Testing
