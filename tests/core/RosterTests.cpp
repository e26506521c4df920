/*
 * Tests the lists around the party: tavern candidates, hired and dismissed heroes, the grave and
 * the quest board. The tests mostly change the game data through its own calls and then check that
 * nobody is listed twice, lost or given an id already in use. Candidates appear only once a job is
 * unlocked, so that step comes first. The last test covers copying and clearing a creature's
 * status without a running game.
 */
#include "support/GameTest.hpp"

#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/SW.hpp"

#include <set>

namespace Deepcall::Testing {
namespace {

using Job = Master::Hero::Job;

class RosterTest : public GameTest {
protected:
    static void unlock(Job job) {
        // Each job has its own switch, found by adding the job's number to a common offset.
        SW::Set(SW::Index{static_cast<int>(SW::Index::JobUnlockOffset) + static_cast<int>(job)}, 1);
    }

    // Each call adds one candidate at the end of the list. A job must be unlocked before, or the
    // list may be empty and back() is not valid.
    static std::int64_t newCandidate() {
        Data().AdjustEmployHeroes();
        return Data().GetEmployStatusList().back()->id;
    }
};

TEST_F(RosterTest, TheTavernKeepsEightCandidatesBesideTheHeldOnes) {
    Data().AdjustEmployHeroes();
    EXPECT_TRUE(Data().GetEmployStatusList().empty());

    unlock(Job::Witch);
    const std::int64_t held = newCandidate();
    const std::int64_t oldest = newCandidate();
    Data().EmployHold(held, true);
    // With these eight there are nine candidates not held, one too many, so the oldest of them
    // leaves. Eight and the held one make nine.
    for (int i = 0; i < 8; ++i)
        newCandidate();

    EXPECT_EQ(Data().GetEmployStatusList().size(), 9u);
    EXPECT_TRUE(Data().GetEmployHold(held));
    EXPECT_FALSE(Data().GetEmployStatusList(oldest));
}

TEST_F(RosterTest, CandidatesReachHalfTheLeadersLevel) {
    unlock(Job::Fighter);
    Leader().calcBaseStatus(10);
    std::set<int> levels;
    // A leader of level 10 allows levels 1 to 5, and a hundred draws are enough to expect each of
    // them. The level is read at once, before later candidates push this one out.
    for (int i = 0; i < 100; ++i)
        levels.insert(Data().GetEmployStatusList(newCandidate())->pLevel);
    EXPECT_EQ(levels, (std::set{1, 2, 3, 4, 5}));
}

TEST_F(RosterTest, ADismissedHeroComesBackWithEquipmentExperienceAndHoldMark) {
    unlock(Job::Archer);
    const std::int64_t id = newCandidate();
    Data().EmployHero(id);
    EXPECT_EQ(Data().pAvatars.back(), Master::Avatar::Type::HeroArcher);

    const auto helm = GameItem::CreateWithEquip(GameItem::Category::Helm, 0, Bag());
    Director().pParty->GetHeroWithID(id)->SetEquipId(Defines::EquipLayer::Helm, helm->id);
    Director().pParty->GetHeroWithID(id)->pStatusBase->pExp = 3;
    Data().EmployHold(id, true);
    EXPECT_EQ(Data().GetEmployHoldCount(), 1);
    Data().DismissalHero(id);
    EXPECT_FALSE(Director().pParty->GetHeroWithID(id));
    // The dismissed hero still occupies his id, so the next new hero gets the one after it.
    EXPECT_EQ(Data().CalcNewHeroId(), id + 1);

    Data().EmployHero(id);
    // Fetched again, since the party no longer held him after the dismissal.
    const auto hero = Director().pParty->GetHeroWithID(id);
    EXPECT_EQ(hero->GetEquipId(Defines::EquipLayer::Helm), helm->id);
    EXPECT_EQ(hero->pStatusBase->pExp, 3);
    EXPECT_TRUE(Data().GetEmployHold(id));
}

TEST_F(RosterTest, AHeroRaisedWhileStillFallingExistsOnce) {
    Hire(Job::Healer, 1);
    Leader().pStatus->pHp = 0;
    Data().HeroToGrave(GameData::FirstHeroId);
    // The second call for the same hero must not add a second grave entry.
    Data().HeroToGrave(GameData::FirstHeroId);
    EXPECT_EQ(Data().GetGraveList().size(), 1u);

    Step();
    EXPECT_TRUE(Director().pParty->IsAlive(GameData::FirstHeroId));
    // The leader, now raised, and the hired healer; a duplicate would make three.
    EXPECT_EQ(Director().pParty->GetMemberCount(), 2);
    EXPECT_TRUE(Data().GetGraveList().empty());
}

TEST_F(RosterTest, TheBoardOffersEachReachedQuestOnceAndAtMostEleven) {
    Data().pQuestBoardList.clear();
    Data().pMaxFloor = -1;
    Data().AddQuestBoard();
    EXPECT_TRUE(Data().pQuestBoardList.empty());

    Data().pMaxFloor = 200;
    std::set<std::tuple<Master::Quest::Type, int, int>> offers;
    // Two of the 18 offers ask for the same thing.
    for (const std::size_t expected : {11, 6}) {
        // Twenty calls are more than the board can take. It stops at 11, and the second round
        // finds the remaining 6 of 17 different offers.
        for (int i = 0; i < 20; ++i)
            Data().AddQuestBoard();
        EXPECT_EQ(Data().pQuestBoardList.size(), expected);
        // The set spans both rounds, so an offer that returns after being received fails here too.
        for (const QuestPtr& quest : Data().pQuestBoardList)
            EXPECT_TRUE(offers.emplace(quest->pQuestType, quest->pTargetModel, quest->pTargetNum).second);
        // Moves the quests to the received list and empties the board in one step.
        Data().pQuestReceivedList = std::exchange(Data().pQuestBoardList, {});
    }
}

TEST(CreatureStatus, ACopyKeepsItsOwnVitalsAndClearingRemovesOnlyBonuses) {
    CreatureStatus source{.pLevel = 9, .pExpInc = 5, .pHp = 1, .pMaxHp = 2, .pResistSpiderNet = 30, .pFoodType = 4};
    source.pDragonPowers.emplace_back(Master::DragonPower::Type::HPIncreace, 10, 1);
    CreatureStatus copy{.pExp = 7, .pHp = 50};
    copy.CopyFrom(source);
    // Level and maximum come from the source, while experience and current health stay as they
    // were, even with 50 above the maximum of 2. The web resistance is not copied.
    EXPECT_EQ(std::tie(copy.pLevel, copy.pExp, copy.pHp, copy.pMaxHp, copy.pResistSpiderNet),
              std::tuple(9, 7, 50, 2, 0));
    EXPECT_TRUE(copy.ToString().starts_with("id : 0\nname : \nspecie : Hero\nhold : False\n"));

    copy.ClearBuff();
    // The copied experience bonus of 5 survives clearing; food and dragon powers do not. The
    // source keeps its power, so the two do not share a list.
    EXPECT_EQ(std::tuple(copy.pFoodType, copy.pDragonPowers.size(), copy.pExpInc), std::tuple(-1, 0u, 5));
    EXPECT_EQ(source.pDragonPowers.size(), 1u);
}

} // namespace
} // namespace Deepcall::Testing
