/*
 * Checks what heroes do without the player's hand: following in a chain, fighting, healing and
 * choosing between actions. Most tests recruit a hero, set up a situation and wait for an effect
 * such as spent magic or restored health. The last one asks for the weights behind the choice
 * directly, which allows exact numbers.
 */
#include "ArenaTest.hpp"

#include "creatures/heroes/ActionWeights.hpp"

namespace Deepcall::Testing {
namespace {

using AIType = Hero::HeroAIType;
using FollowerTest = ArenaTest;

TEST_F(FollowerTest, TheChainKeepsUpAcrossAFloorUnlessToldToStay) {
    RecruitAllJobs(1);
    float widestGap = 0;
    pAfterFrame = [&] {
        for (const Hero* hero : TheParty().GetHeroList()) {
            // An ASSERT inside a lambda leaves only the lambda. The failure is recorded, but the
            // walk goes on.
            ASSERT_FALSE(IsInWall(*hero));
            // The hero at the front has nobody ahead, so the pointer is null there and no gap is
            // measured.
            if (const Hero* ahead = hero->GetPrevHero())
                widestGap = std::max(widestGap, Distance(hero->GetFootPos(), ahead->GetFootPos()));
        }
    };
    const auto [x, y] = Master::TransPoint[Data().pFloor];
    ASSERT_EQ(WalkTo({x, y + 1}), Walked::Arrived);
    // The callback refers to a local variable and must not outlive this test. Taking it off here
    // also limits the widest gap to the walk itself.
    pAfterFrame = {};
    EXPECT_LT(widestGap, 3.5f);
    Wait(4);
    const Hero& tail = *TheParty().GetTail();
    EXPECT_LT(Distance(tail.GetFootPos(), Leader().GetFootPos()), 2.5f);

    Data().pIsStay = true;
    const Vec2 left = tail.GetFootPos();
    HoldKey(Key::Down, 60);
    // With the order to stay, the tail must not move at all while the leader walks away for 60
    // frames.
    EXPECT_EQ(tail.GetFootPos(), left);
}

TEST_F(FollowerTest, EveryJobFightsWithItsSkillsByItself) {
    Disarm();
    for (const Job job : {Job::Fighter, Job::Witch, Job::Archer, Job::Healer}) {
        SCOPED_TRACE(Master::Hero::Names[job]);
        Hero& hero = Recruit(job, 30);
        Enemy& boss = SpawnDummy(Monster::Golem, {1.5f, -1});
        Toughen(boss);
        boss.pStatus->pHpRecovTime = 1000;
        // Less magic than the maximum is the sign that a skill was used, since a plain weapon
        // attack alone would not prove it.
        EXPECT_TRUE(WaitUntil([&] { return hero.pStatus->pMp < hero.pStatus->pMaxMp; }, 30));
        // A healer keeps its winds for crowds and bosses.
        EXPECT_TRUE(job == Job::Healer || WaitUntil([&] { return boss.pStatus->pHp < boss.pStatus->pMaxHp; }, 30));
        // Hero and boss are removed before the next job's turn, so each recruit has to spend magic
        // and do damage by its own efforts.
        TheParty().Remove(&hero);
        Monsters().Clear();
        Wait(10);
    }
}

TEST_F(FollowerTest, AnIdleHealerTendsTheWoundedAndThePoisoned) {
    Recruit(Job::Healer, 30);
    Leader().calcBaseStatus(10);
    // Starting from 1, health above 10 within two seconds shows real healing and not just a point
    // or two of recovery.
    Leader().pStatus->pHp = 1;
    EXPECT_TRUE(WaitUntil([] { return Leader().pStatus->pHp > 10; }, 2));
    Give(Leader(), Buff::Type::Poison);
    EXPECT_TRUE(WaitUntil([] { return !Leader().HasBuff(Buff::Type::Poison); }, 20));
}

TEST_F(FollowerTest, WeightsFollowTheJobTheDistanceAndTheBuffsAlreadyUp) {
    Hero& fighter = Recruit(Job::Fighter, 2);
    Hero& witch = Recruit(Job::Witch, 2);
    // The weights are worked out anew on each call, so they reflect the targets, buffs and health
    // of that moment.
    const auto weight = [](const Hero& hero, AIType type) { return ActionWeights(hero).Of(type); };
    fighter.SetLockedTarget(&SpawnDummy(Monster::Golem, {1, 0}));
    witch.SetLockedTarget(&SpawnDummy(Monster::Golem, {-3, 0}));

    EXPECT_EQ(weight(fighter, AIType::Wait), 0);
    EXPECT_EQ(weight(fighter, AIType::WeaponAttack), 80);
    EXPECT_EQ(weight(witch, AIType::Wait), 30);
    EXPECT_EQ(weight(witch, AIType::WeaponAttack), -20);
    EXPECT_EQ(weight(witch, AIType::FireBall), 20 + 15 + 50);

    Give(Leader(), Buff::Type::Refrect);
    // No value means that the action is not open for choice at all, which differs from a weight of
    // 0 or the witch's -20 for a weapon attack. A buff on the leader is enough to rule out the
    // same buff from the witch.
    EXPECT_EQ(weight(witch, AIType::Refrect), std::nullopt);
    EXPECT_NE(weight(fighter, AIType::Cry), std::nullopt);
    Give(Leader(), Buff::Type::Aegis);
    EXPECT_EQ(weight(witch, AIType::Guard), std::nullopt);

    fighter.pStatus->pHp = 1;
    EXPECT_EQ(fighter.SelectAI(), AIType::Wait);
}

} // namespace
} // namespace Deepcall::Testing
