/*
 * Sends a full party through whole floors and watches for creatures that get stuck. A hook run
 * after each frame feeds two watches, one for standing in a wall and one for idling near a foe,
 * while the test walks the leader from monster to monster. At the end the longest time on each
 * watch must be below its limit.
 */
#include "ArenaTest.hpp"

#include "engine/scene/Time.hpp"

#include <map>

namespace Deepcall::Testing {
namespace {

/// Times, frame by frame, how long each creature has been in a state that it should soon leave.
class Watch {
public:
    void Note(const Creature& creature_, bool in_state_) {
        float& seconds = mSeconds[creature_.InstanceId()];
        // One frame out of the state sets the time back to 0, so pLongest is an unbroken stretch
        // and not a sum.
        seconds = in_state_ ? seconds + Time::Delta() : 0;
        if (seconds > pLongest) {
            pLongest = seconds;
            pWho = creature_.pStatus->pName;
        }
    }

    float pLongest = 0;
    std::string pWho;

private:
    std::map<std::uint64_t, float> mSeconds;
};

class Campaign : public ArenaTest, public testing::WithParamInterface<int> {};

TEST_P(Campaign, NobodySticksInAWallOrStandsIdleBesideAFoe) {
    const int floor = GetParam();
    RecruitAllJobs(40);
    for (Hero* hero : TheParty().GetHeroList()) {
        hero->pStar = true;
        hero->pStatusBase->pAtk = floor * 12;
        // Carries the raised attack from the base status into the one used in play.
        hero->RecalcStatus();
    }
    EnterFloor(floor);

    Watch inWall;
    Watch idle;
    std::map<std::uint64_t, Vec2> lastPlaces;
    const auto observe = [&](const Creature& creature, bool should_fight) {
        // A creature that is dead, paralysed, cooling down or paused has a reason to stand still,
        // and that time must not count.
        const bool free =
            creature.IsAlive() && !creature.IsImmobile() && !creature.InActionCoolTime() && !Director().isPause();
        // The exchange stores the present place and yields that of the frame before, so both are
        // compared in one step.
        const bool still =
            std::exchange(lastPlaces[creature.InstanceId()], creature.GetFootPos()) == creature.GetFootPos();
        inWall.Note(creature, free && IsInWall(creature));
        idle.Note(creature, free && still && should_fight);
    };
    pAfterFrame = [&] {
        for (const Hero* hero : TheParty().GetHeroList())
            observe(*hero, hero->GetJob() == Job::Archer && Hero::GetAroundEnemyNum(*hero, 1.5f) > 0);
        for (const Enemy* enemy : Monsters().GetEnemyList())
            observe(*enemy, Distance(enemy->GetCenterPos(), Leader().GetCenterPos()) < 1.4f);
    };

    // Walks over a copy, because monsters die and leave the list on the way; a reference whose
    // monster is gone is empty and is skipped.
    for (const Ref<Enemy>& enemy : std::vector(Monsters().GetEnemyList())) {
        if (!enemy)
            continue;
        // Stopping 0.9 from the monster puts it inside the 1.4 within which it is expected to
        // fight.
        WalkTo(Director().ReverseYPos(enemy->GetFootPos()) + Vec2{0, 0.9f}, 30);
        Settle();
        Wait(5);
    }
    // The hook refers to local variables of this test, so it is taken off before they go.
    pAfterFrame = {};
    EXPECT_FALSE(Data().pMissionEnemies.empty());
    EXPECT_LT(inWall.pLongest, 1.5f) << inWall.pWho;
    EXPECT_LT(idle.pLongest, 3) << idle.pWho;
}

INSTANTIATE_TEST_SUITE_P(, Campaign, testing::Values(4, 18, 28, 38, 43));

} // namespace
} // namespace Deepcall::Testing
