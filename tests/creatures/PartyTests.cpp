/*
 * Follows the party as a whole through changes of leader, shared experience, wages, deaths,
 * defeats, dismissals and loading. The order of the chain, given as hero ids from the front to the
 * tail, is the main thing compared. Start begins again from the saved state, so what a test finds
 * after it shows what had been written by then. Defeats run on through a fade to the moment when
 * the first hero wakes and speaks.
 */
#include "ArenaTest.hpp"

#include "core/Floors.hpp"
#include "core/state/SaveNotice.hpp"

namespace Deepcall::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PartyTest : public ArenaTest {
protected:
    static std::vector<std::int64_t> Chain() {
        std::vector<std::int64_t> ids;
        for (const Hero* hero : TheParty().GetHeroList())
            ids.push_back(hero->id);
        return ids;
    }

    /// Answers what is thought on waking.
    std::string LoseEverybody() {
        // A killed hero stays in the list until it has faded, so the list can be walked while its
        // members die.
        for (Hero* hero : TheParty().GetHeroList())
            Kill(*hero);
        EXPECT_TRUE(WaitUntil(IsTalking));
        return Settle();
    }
};

TEST_F(PartyTest, ANewLeaderTakesTheOldOnesPlaceAndIsNotDraggedOn) {
    RecruitAllJobs(1);
    HoldKey(Key::Right, 50);
    const Vec2 front = Leader().GetFootPos();
    TheParty().SetLeader(3);
    // The third hero moves to the front and the others keep their order behind it.
    EXPECT_THAT(Chain(), ElementsAre(3, 1, 2, 4));
    EXPECT_EQ(TheParty().GetNearestHero(front.x + 1, front.y), &Leader());
    Wait(2);
    // Compared exactly: the new leader must stand still on the old one's spot while the others
    // line up again.
    EXPECT_EQ(Leader().GetFootPos(), front);
    EXPECT_LT(Distance(TheParty().GetHeroWithID(1)->GetFootPos(), front), 1);
}

TEST_F(PartyTest, ExperienceIsSharedAndWagesLeaveOutTheFirstHero) {
    EXPECT_EQ(TheParty().CalcTotalEmployGold(), 0);
    RecruitAllJobs(10);
    // The witch's fee stands for all three hired heroes. The first hero costs nothing, as the 0
    // before shows.
    EXPECT_EQ(TheParty().CalcTotalEmployGold(), 3 * Master::Hero::CalcEmployGold(10, Job::Witch));
    Kill(*TheParty().GetTail());
    TheParty().DispatchExp(2);
    TheParty().DispatchExp(11);
    // The two awards give 1 and 2. That fits a split among four, with 11 / 4 rounded down to 2 and
    // a share of at least 1, so the dead tail still counts as a sharer although it receives
    // nothing.
    EXPECT_EQ(Leader().pStatusBase->pExp, 1 + 2);
    EXPECT_EQ(TheParty().GetTail()->pStatusBase->pExp, 0);
}

TEST_F(PartyTest, AFallenLeaderIsInTheSavedGraveAtOnceAndHandsOverWhenFaded) {
    RecruitAllJobs(1);
    Kill(Leader());
    EXPECT_THAT(Chain(), ElementsAre(1, 2, 3, 4));
    Wait(2);
    EXPECT_THAT(Chain(), ElementsAre(2, 3, 4));
    EXPECT_THAT(FeedLines(), testing::Contains("？？？は力尽きた"));

    // Nothing is saved explicitly after the death, so the chain without hero 1 comes from what the
    // game wrote by itself.
    Start();
    EXPECT_THAT(Chain(), ElementsAre(2, 3, 4));
    Data().ResurectHero(1);
    // A hero brought back joins at the end instead of regaining the lead, with 1 point of health
    // and a dagger.
    EXPECT_THAT(Chain(), ElementsAre(2, 3, 4, 1));
    EXPECT_EQ(TheParty().GetTail()->pStatus->pHp, 1);
    EXPECT_EQ(TheParty().GetTail()->GetWeaponType(), Master::Weapon::Type::Dagger);
}

TEST_F(PartyTest, AChangeOfMapDuringTheBlinkLeavesNoCorpse) {
    RecruitAllJobs(1);
    Kill(Leader());
    // The jump comes before the two seconds of fading are over. The fallen leader must not keep
    // its old place at the front and is back at the tail at home.
    JumpTo(Floors::Home, 50, 68);
    Settle();
    EXPECT_THAT(Chain(), ElementsAre(2, 3, 4, 1));
}

TEST_F(PartyTest, ADefeatWakesTheFirstHeroAtHome) {
    RecruitAllJobs(1);
    // Each defeat in a row has its own thought, so the order of the texts matters.
    for (const char* thought : {"・・生きてる・・のか？", "・・死んだはずでは？", "・・・"}) {
        EnterRoom();
        EXPECT_THAT(LoseEverybody(), HasSubstr(thought));
        EXPECT_THAT(Chain(), ElementsAre(1));
        EXPECT_EQ(LeaderCell(), glm::ivec2(Master::GetTransPointX(0), Master::GetTransPointY(0)));
    }
    Start();
    EXPECT_EQ(Data().pFloor, Floors::Home);
    // Defeats are counted here and not deaths. The three graves are from the first round, since
    // later only hero 1 is there to fall and it wakes again each time.
    EXPECT_EQ(Data().pDeadCount, 3);
    EXPECT_EQ(Data().GetGraveList().size(), 3);
}

TEST_F(PartyTest, ADefeatThatCannotBeSavedIsToldOnWaking) {
    EnterRoom();
    // Less room than a save takes: each death's save, then the defeat's, fails.
    LimitDisk(1000);
    for (Hero* hero : TheParty().GetHeroList())
        Kill(*hero);
    ASSERT_TRUE(WaitUntil(IsTalking));
    EXPECT_EQ(Data().pFloor, Floors::Home);
    EXPECT_THAT(FeedLines(), testing::Contains(SaveNotice::FailedText)) << "not only under the fade";
    Settle();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("No space left on device")));
}

TEST_F(PartyTest, ADismissedFirstHeroComesFromTheTavernAfterADefeatOrALoad) {
    for (const bool quits : {false, true}) {
        EnterRoom();
        Recruit(Job::Witch);
        // The first hero is sent away, so the witch fights alone and her death is already a
        // defeat.
        Data().DismissalHero(1);
        // One way goes through the whole defeat up to the waking. The other starts anew right
        // after the death, before any of that has run.
        if (quits) {
            Kill(Leader());
            Start();
        } else {
            LoseEverybody();
        }
        EXPECT_THAT(Chain(), ElementsAre(1));
    }
}

TEST_F(PartyTest, SavedBuffBonusesLastUntilTheNextRecalculation) {
    const double plain = Leader().pStatus->pAtk;
    Give(Leader(), Buff::Type::Fury);
    Data().Save();
    Start();
    // The tripled attack was saved as a finished number in the status. The recalculation finds no
    // buff behind it and returns to the plain value.
    EXPECT_EQ(Leader().pStatus->pAtk, 3 * plain);
    Leader().RecalcStatus();
    EXPECT_EQ(Leader().pStatus->pAtk, plain);
}

} // namespace
} // namespace Deepcall::Testing
