/*
 * Tests the rules that heroes and monsters share: recovery, cool times, facing, damage, buffs,
 * movement and balloons. A test usually spawns a monster beside the leader, strikes it or gives it
 * a buff, lets time pass and reads its status. Limits in time are checked from both sides, with
 * one wait ending just before the change and another just after it.
 */
#include "ArenaTest.hpp"

#include "creatures/overlays/Damages.hpp"
#include "creatures/path/PathAIForCreature.hpp"
#include "engine/assets/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "masterdata/Acc.hpp"

namespace Deepcall::Testing {
namespace {

using testing::Contains;
using CreatureTest = ArenaTest;

TEST_F(CreatureTest, RecoversInSinglePrecisionAndSlowlyOnIceUnlessProtected) {
    Hero& hero = Leader();
    hero.pStatusBase->pMaxHp = 1000;
    hero.pStatusBase->pHpRecovValue = 1.4f;
    hero.pStatusBase->pHpRecovTime = 1;
    hero.RecalcStatus();
    const auto nextRecovery = [&](float seconds) {
        hero.pStatus->pHp = 1;
        WaitUntil([&] { return hero.pStatus->pHp > 1; }, seconds);
        return hero.pStatus->pHp - 1;
    };
    // 1.4 percent of 1000 would be 14, but the nearest float lies slightly below 1.4, and with the
    // fraction cut off 13 remains.
    EXPECT_EQ(nextRecovery(1.1f), 13);

    Director().pIsIceMap = true;
    EXPECT_EQ(nextRecovery(3.9f), 0);
    // Carries on from the wait above: nothing has come after 3.9 seconds, and a single point
    // arrives before 4.1. Putting the health back to 1 does not restart the recovery's clock.
    EXPECT_EQ(nextRecovery(0.2f), 1);
    Equip(hero, Slot::Acc2, Master::Acc::Type::IceBracelet);
    EXPECT_EQ(nextRecovery(1.1f), 13);
}

TEST_F(CreatureTest, AHitWaitHoldsTheCoolTimesAndAPauseHoldsEverything) {
    Enemy& slime = SpawnDummy(Monster::Slime, {3, 0});
    slime.AddHitWait(1);
    slime.AddActionCoolTime(0.5f);
    const Buff* poison = Give(slime, Buff::Type::Poison);
    Director().Pause();
    Wait(3);
    EXPECT_EQ(poison->GetTimeLeft(), 28);
    Director().Resume();
    Wait(0.9f);
    // After 0.9 seconds the hit wait of 1 is still running, so the cool time has not lost
    // anything. At 1.6 seconds both have passed, one after the other.
    EXPECT_EQ(slime.GetActionCoolTime(), 0.5f);
    Wait(0.7f);
    EXPECT_FALSE(slime.InActionCoolTime());
}

TEST_F(CreatureTest, AMirroredCreatureShowsItsLeftCellsAndALongOneTurnsItsBox) {
    Enemy& hound = SpawnDummy(Monster::HellHound, {3, 0});
    const float frontWidth = hound.GetBodySize().x;
    hound.ChangeDirection(Direction::Right);
    hound.PlayAnim(Creature::AnimType::Stay, false);
    // There are no cells for facing right: the left one is drawn and flipped.
    EXPECT_EQ(hound.GetRenderer().pSprite->name, "Hellhound_L2");
    EXPECT_TRUE(hound.GetRenderer().pFlipX);
    EXPECT_GT(hound.GetBodySize().x, frontWidth);

    hound.ChangeDirection(Direction::None);
    EXPECT_EQ(hound.GetDirection(), Direction::Down);
    EXPECT_FALSE(hound.GetRenderer().pFlipX);
}

TEST_F(CreatureTest, AHitAddsVarianceAndCriticalsButNothingHurtsAtHome) {
    Enemy& golem = SpawnDummy(Monster::Golem, {3, 0});
    Toughen(golem);
    Leader().pStatus->pCriticalDamage = 50;
    const auto damageWith = [&](std::initializer_list<double> draws) {
        const std::int64_t before = golem.pStatus->pHp;
        // The first draw is added to the damage and the second decides on a critical hit. Draws of
        // 0 and 99 give a plain 100; draws of 10 and 0 give 110, raised by the critical 50 percent
        // to 165.
        Random::Rules().Script(draws);
        Strike(golem, 100, &Leader());
        return before - golem.pStatus->pHp;
    };
    EXPECT_EQ(damageWith({0, 99}), 100);
    EXPECT_EQ(damageWith({10, 0}), 165);
    EXPECT_EQ(Director().pDamages->GetControllers().back()->pText->pText, "165");
    Wait(1.3f);
    EXPECT_TRUE(Director().pDamages->GetControllers().empty());

    golem.pStar = true;
    EXPECT_EQ(damageWith({}), 0);
    golem.pStar = false;
    Data().pFloor = 0;
    EXPECT_EQ(damageWith({}), 0);
}

TEST_F(CreatureTest, AReflectionComesBackOnceAndTheThirdEndsTheBuff) {
    Enemy& golem = SpawnDummy(Monster::Golem, {3, 0});
    Toughen(golem);
    Give(golem, Buff::Type::Refrect);
    // Both sides can reflect, so a returned blow that could be returned again would go back and
    // forth. The leader's full health shows that it stops at the golem.
    Give(Leader(), Buff::Type::Refrect);
    for (int blow = 0; blow < 3; ++blow) {
        EXPECT_TRUE(Leader().HasBuff(Buff::Type::Refrect));
        Strike(Leader(), 100, &golem);
        Step();
    }
    EXPECT_FALSE(Leader().HasBuff(Buff::Type::Refrect));
    EXPECT_EQ(Leader().pStatus->pHp, Leader().pStatus->pMaxHp);
    EXPECT_GE(golem.pStatus->pMaxHp - golem.pStatus->pHp, 300);
    EXPECT_THAT(FeedLines(), Contains("？？？は攻撃を跳ね返した！"));
}

TEST_F(CreatureTest, AMonsterMayDieOfItsOwnReflectedBlow) {
    // Disarmed, the leader cannot kill the slime himself, so its end must come from its own blow,
    // made strong enough below.
    Disarm();
    Give(Leader(), Buff::Type::Refrect);
    const Ref<Enemy> slime = &Spawn(Monster::Slime, {0, 1});
    slime->pStatus->pAtk = 100;
    EXPECT_TRUE(WaitUntil([&] { return !slime; }));
}

TEST_F(CreatureTest, ArmourBreaksAtAHundredForTenSeconds) {
    Enemy& snail = SpawnDummy(Monster::Snail, {3, 0});
    snail.DecreaceArmorValue(60);
    EXPECT_GT(snail.pStatus->pDef, 0);
    // 60 and 60 pass a hundred and break the armour. The third blow falls while it is broken and
    // must not be counted: otherwise the single 60 after the ten seconds would break it again.
    snail.DecreaceArmorValue(60);
    snail.DecreaceArmorValue(60);
    Wait(9.9f);
    EXPECT_EQ(snail.pStatus->pDef, 0);
    Wait(0.2f);
    snail.DecreaceArmorValue(60);
    EXPECT_EQ(snail.pStatus->pDef, snail.pStatusEquiped->pDef);
}

TEST_F(CreatureTest, APoisonYieldsOnlyToOneAsStrongAndHurtsUntilItEnds) {
    Enemy& golem = SpawnDummy(Monster::Golem, {3, 0});
    Toughen(golem);
    // Puts natural recovery out of the way, so that it cannot make up for the poison's damage.
    golem.pStatus->pHpRecovTime = 1000;
    Give(golem, Buff::Type::Poison, 3);
    Wait(2.4f);
    EXPECT_EQ(golem.pStatus->pHp, golem.pStatus->pMaxHp);
    EXPECT_EQ(Give(golem, Buff::Type::Poison, 2), nullptr);
    // An equally strong poison takes over with its full 46 seconds but keeps the rhythm of the
    // damage, which still falls between 2.4 and 2.6 seconds after the first was given.
    EXPECT_EQ(Give(golem, Buff::Type::Poison, 3)->GetTimeLeft(), 46);
    Wait(0.2f);
    EXPECT_LT(golem.pStatus->pHp, golem.pStatus->pMaxHp);
    Wait(46);
    EXPECT_FALSE(golem.HasBuff(Buff::Type::Poison));
    EXPECT_EQ(golem.Object().ChildCount(), 0);
}

TEST_F(CreatureTest, TheParalysedThePausedAndTheDeadStopWhereTheyAre) {
    Disarm();
    Toughen(Leader());
    for (const Monster type : {Monster::Orc, Monster::DeathFrog}) {
        Enemy& enemy = Spawn(type, {0, 4});
        enemy.AddExtCoolTime1(100);
        enemy.SetLockedTarget(&Leader());
        // Returns as soon as the place changes, so a true result may take much less than the given
        // time, while a false one means standing still throughout.
        const auto movesWithin = [&](float seconds) {
            const Vec2 from = enemy.GetFootPos();
            return WaitUntil([&] { return enemy.GetFootPos() != from; }, seconds);
        };
        ASSERT_TRUE(movesWithin(1));
        Give(enemy, Buff::Type::Paralyze);
        EXPECT_FALSE(movesWithin(5.9f));
        EXPECT_TRUE(movesWithin(1));
        Director().Pause();
        EXPECT_FALSE(movesWithin(1));
        Director().Resume();
        EXPECT_TRUE(movesWithin(1));
        Kill(enemy);
        EXPECT_FALSE(movesWithin(1.5f));
        EXPECT_TRUE(enemy.GetRenderer().IsEnabled());
    }
}

TEST_F(CreatureTest, AScriptedWalkVisitsItsCellsAndThenCallsBack) {
    Enemy& walker = SpawnDummy(Monster::Orc, {2, 0});
    walker.GetPath()->SetSpeed(4);
    const Vec2 cell = LeaderCell();
    int arrivals = 0;
    walker.SetAutoMove(std::vector<Vec2>{}, 6, [&] { ++arrivals; });
    // A path without cells counts as walked at once, before any frame passes.
    EXPECT_EQ(arrivals, 1);

    // Cells count downwards while positions count upwards, so a cell 3 less in y lies 3 higher in
    // the room.
    walker.SetAutoMove({cell + Vec2{3, -3}, cell + Vec2{-2, -3}}, 6, [&] { ++arrivals; });
    EXPECT_TRUE(WaitUntil([&] { return walker.GetFootPos() == Center() + Vec2{3, 3}; }));
    Wait(3);
    EXPECT_EQ(walker.GetFootPos(), Center() + Vec2(-2, 3));
    EXPECT_EQ(arrivals, 2);
}

TEST_F(CreatureTest, EveryBalloonShowsAnEmoteAndGoesByItselfOrWithTheMap) {
    const GameObject& hero = Leader().Object();
    for (int type = 0; type < Balloon::AnimNames.size(); ++type)
        Leader().AppearBalloon(Balloon::Type{type});
    // All the balloons are put up together and last between 3.8 and 4 seconds; the 10 children are
    // one for each type.
    Wait(3.8f);
    EXPECT_EQ(hero.ChildCount(), 10);
    Wait(0.2f);
    EXPECT_EQ(hero.ChildCount(), 0);

    Leader().AppearBalloon(Balloon::Type::Zzz);
    Strike(Leader(), 1);
    // Two frames leave the balloon and the colour of the hit in place, so it is the change of room
    // that must clear them.
    Step(2);
    EnterRoom();
    EXPECT_EQ(hero.ChildCount(), 0);
    EXPECT_EQ(Leader().GetRenderer().pColor, Colors::White);
}

} // namespace
} // namespace Deepcall::Testing
