/*
 * Casts single skills in a sparring arena and checks their timing, targets, damage and clean-up.
 * Cast or an Exec method starts the skill, Wait or Step lets it run, and Lost, TakeBlows, HasBuff
 * or the runner's counts show the outcome. Timed checks often come in pairs, one just before the
 * moment of effect and one just after. Where chance decides, Random::Rules().Script supplies the
 * next numbers in order, so one more or one fewer draw in a skill shifts the values for the draws
 * that follow.
 */
#include "combat/SparringTest.hpp"
#include "combat/objects/PeirugiBom.hpp"
#include "combat/weapons/HitBox.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Deepcall::Testing {
namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::EndsWith, testing::Ge, testing::IsEmpty,
    testing::Le, testing::SizeIs;

using Casting = SparringTest;

TEST_F(Casting, FinishedCastsWaitOutAPauseAndAreRemovedLastFirst) {
    std::string done;
    Director().Pause();
    Runner().UseSkill(Skill::Heal, &Leader(), [&] { done += "a"; });
    Runner().UseSkill(Skill::Heal, &Leader(), [&] { done += "b"; });
    Step(3);
    // Casts are not removed during the pause, however many steps go by.
    EXPECT_EQ(Runner().GetCastCount(), 2);
    Director().Resume();
    Step(2);
    // The callbacks run from the last cast to the first, hence b before a.
    EXPECT_EQ(done, "ba");
    EXPECT_EQ(Runner().GetCastCount(), 0);
}

TEST_F(Casting, RefusedSkillsLeaveNoTrace) {
    Enemy& monster = AddEnemy(Middle);
    Hero& unarmed = AddHero(Middle);
    Hero& fallen = Leader();
    fallen.pStatus->pHp = 0;
    // Empties the sounds heard so far, so that the check at the end sees those of the refused
    // skills alone.
    TakeSounds();
    using enum Master::Skill::Type;
    for (const Skill skill :
         {None, Skill{Master::Skill::Count}, Kaitengiri, WeaponThrow, WeaponFlash, MyououRush, RaijinShot})
        Cast(skill, monster);
    for (const Skill skill : {Kaitengiri, DaiKaitengiri, WeaponThrow, MyououRush})
        Cast(skill, unarmed);
    for (const Skill skill : {Kaitengiri, DaiKaitengiri, Iaigiri, Haganzan})
        Cast(skill, fallen);
    // None of the three counts can be negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(Runner().GetCastCount() + Runner().Object().ChildCount() + LiveHitBoxes(), 0);
    EXPECT_THAT(TakeSounds(), IsEmpty());
}

TEST_F(Casting, AMissingTemplateIsReportedOnce) {
    EXPECT_FALSE(SpawnHitBox("Unheard", &Leader(), {}, {}));
    // Fails like the first call but must add no second message.
    EXPECT_FALSE(SpawnHitBox("Unheard", &Leader(), {}, {}));
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("not found prefab of skill : Prefabs/Weapon/WeaponUnheard")));
}

TEST_F(Casting, ACastEndsOnTimeWithoutItsEffect) {
    Cast(Skill::AirElemental, Leader());
    Cast(Skill::PhoenixWind, AddEnemy(Middle));
    Wait(1);
    // Takes the effect objects away in mid-cast; the casts must still end by their own timing, 5.6
    // seconds after the start at the latest.
    Director().pEffects->Object().DestroyChildren();
    Wait(4.6f);
    EXPECT_EQ(Runner().GetCastCount(), 0);
}

TEST_F(Casting, ATrapsBiteGoesWithTheRunnersClear) {
    AddEnemy(Middle + Vec2{4, 0}, Enemy::Type::DeathTrap).ExecDeathTrapAttack();
    ASSERT_TRUE(WaitUntil([] { return LiveHitBoxes() == 1; }));
    Runner().Clear();
    Step();
    EXPECT_EQ(LiveHitBoxes(), 0);
}

TEST_F(Casting, SpellsFallAheadWhenTheTargetIsOutOfReach) {
    // At 5.1 the locked target is out of reach, so the explosion lands in front of the leader,
    // where the other monster stands at 4.5. It strikes between 1.75 and 2.25 seconds after the
    // cast.
    Enemy& target = AddEnemy(Middle + Vec2{0, 5.1f});
    const Enemy& ahead = AddEnemy(Middle + Vec2{4.5f, 0});
    Leader().SetLockedTarget(&target);
    Cast(Skill::Explosion, Leader());
    Wait(1.75f);
    EXPECT_EQ(Lost(ahead), 0);
    Wait(0.5f);
    EXPECT_GT(Lost(ahead), 0);
    EXPECT_EQ(Lost(target), 0);
}

TEST_F(Casting, AMeteorStrikesOnceAndBurnsFourteenTimesTwiceAsHardWithThePhoenix) {
    Leader().pStatus->pHasPhoenixSoul = true;
    Leader().SetLockedTarget(&AddEnemy(Middle + Vec2{4, 0}));
    // The first lands on the target and the other nine in a far corner.
    Random::Rules().Script({0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    // Has to follow the script, since the landing places are drawn from it: two numbers for each
    // of ten meteors.
    Cast(Skill::Meteor, Leader());
    Wait(12);
    // One strike and 14 burns make 15 blows, so the size check rules out any hit from the other
    // nine meteors.
    EXPECT_THAT(TakeBlows(), AllOf(Contains(About(600)).Times(1), Contains(About(240)).Times(14), SizeIs(15)));
}

TEST_F(Casting, TheThrownWeaponIsSeen) {
    Cast(Skill::WeaponThrow, Leader());
    Wait(0.5f);
    EXPECT_EQ(Runner().Object().GetInChildren<Weapon>()->pRenderer->pColor.a, 1);
}

TEST_F(Casting, LightningChainsFromAMonsterThatItKilled) {
    Enemy& first = AddEnemy(Middle + Vec2{2.5f, 0});
    // The jump is measured from the first monster at 2.5: 5.4 - 2.5 = 2.9 is within reach, while
    // 5.6 - 2.5 = 3.1 is not.
    const Enemy& near = AddEnemy(Middle + Vec2{5.4f, 0});
    const Enemy& far = AddEnemy(Middle + Vec2{5.6f, 0});
    first.pStatus->pHp = 1;
    Cast(Skill::ChaingLightning, Leader());
    // The first bolt strikes within the cast itself, and the chain goes on from a dead monster
    // between 0.25 and 0.35 seconds later.
    EXPECT_FALSE(first.IsAlive());
    Wait(0.25f);
    EXPECT_EQ(Lost(near), 0);
    Wait(0.1f);
    EXPECT_THAT(Lost(near), AllOf(Ge(1), Le(132)));
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(Casting, AKillingBlowFlashesOnItsVictim) {
    Enemy& enemy = AddEnemy(Middle + Vec2{2, 0});
    enemy.pStatus->pHp = 1;
    Cast(Skill::WeaponFlash, Leader());
    // Stops waiting as soon as the victim is dead, while the flash can still be found by name.
    ASSERT_TRUE(WaitUntil([&] { return !enemy.IsAlive(); }));
    EXPECT_LT(Distance(Scene::Find("EffectHitLarge")->Position(), Middle + Vec2{2, 0}), 0.45f);
}

TEST_F(Casting, AnArrowStopsAtTheFirstMonster) {
    const Enemy& first = AddEnemy(Middle + Vec2{0.7f, 0});
    const Enemy& second = AddEnemy(Middle + Vec2{2, 0});
    Cast(Skill::PowerShot, Leader());
    Wait(0.5f);
    EXPECT_EQ(Lost(first), 0);
    Wait(0.6f);
    EXPECT_GT(Lost(first), 0);
    EXPECT_EQ(Lost(second), 0);
}

TEST_F(Casting, AnArrowThatMissesMayStillPoison) {
    Enemy& enemy = AddEnemy(Middle + Vec2{3, 0}, Enemy::Type::Slime);
    enemy.pStatus->pEvaInc = 100;
    Cast(Skill::GreaterPoisonShot, Leader());
    // Scripted after the cast, so draws made during the cast itself do not use up these numbers.
    Random::Rules().Script({39, 80});
    Wait(0.8f);
    // A miss is recorded as a blow of 0, and the poison takes hold all the same.
    EXPECT_THAT(TakeBlows(), ElementsAre(0));
    EXPECT_EQ(enemy.GetBuffLevel(Buff::Type::Poison), 4);
}

TEST_F(Casting, IceAndWebsHoldThoseWhoDoNotResist) {
    Enemy& spider = AddEnemy(Middle + Vec2{3, 0});
    Hero& beside = AddHero(Middle + Vec2{0, 1});
    // With no resistance this hero is caught by the net aimed at the leader beside it, and the
    // leader resists. The spider's resistance to frost is cleared for the same reason.
    beside.pStatus->pResistSpiderNet = 0;
    spider.pStatus->pResistFrozen = 0;
    spider.SetLockedTarget(&Leader());
    Cast(Skill::SpiderNet, spider);
    Cast(Skill::IceBite, Leader());
    Wait(1);
    EXPECT_TRUE(spider.HasBuff(Buff::Type::Frozen));
    EXPECT_TRUE(beside.HasBuff(Buff::Type::Paralyze));
    EXPECT_FALSE(Leader().HasBuff(Buff::Type::Paralyze));
    EXPECT_THAT(FeedLines(), Contains(EndsWith("は蜘蛛の糸に抵抗した！")));
}

TEST_F(Casting, ABombBurnsWhoeverWalksInAfterItWentOff) {
    Enemy& imp = AddEnemy(Middle + Vec2{6, 0});
    Random::Rules().Script({0, 0});
    Cast(Skill::PeirugiBom, imp);
    Wait(11);
    Place(Leader(), imp.GetCenterPos());
    Wait(2);
    // The list also covers the 11 seconds before the leader walked in, so the explosion itself
    // must have hit nobody.
    EXPECT_THAT(TakeBlows(), ElementsAre(About(180)));
}

TEST_F(Casting, ABombShakesItsScaleAboutBeforeItThrobs) {
    Cast(Skill::PeirugiBom, AddEnemy(Middle + Vec2{6, 0}));
    Step();
    const auto bombs = Runner().Object().GetAllInChildren<PeirugiBom>();
    ASSERT_THAT(bombs, SizeIs(1));
    const GameObject& bomb = bombs.front()->Object();
    float widest = 0;
    float lopsided = 0;
    // Takes 59 samples, one per step, and keeps the largest distance from the normal scale and the
    // largest difference between the two axes.
    for (int frame = 1; frame < 60; ++frame, Step()) {
        const Vec2 scale = bomb.LocalScale();
        widest = std::max(widest, Distance(scale, {1, 1}));
        lopsided = std::max(lopsided, std::abs(scale.x - scale.y));
    }
    EXPECT_THAT(widest, AllOf(Ge(0.35f), Le(0.5f)));
    EXPECT_GT(lopsided, 0.1f) << "a punch would swell both ways alike";
    Wait(0.5f);
    EXPECT_NEAR(bomb.LocalScale().x, 1.1f, 0.005f);
    EXPECT_NEAR(bomb.LocalScale().y, 1.1f, 0.005f);
}

TEST_F(Casting, AttacksToTheRightShowTheCellsOfThatSideOnTheMirroredSprite) {
    const auto cellOf = [](const Creature& creature) {
        const std::string& name = creature.Object().Get<SpriteRenderer>()->pSprite->name;
        // Keeps what follows the first underscore. Without one, find returns npos, npos + 1 wraps
        // to 0 and the whole name is returned.
        return name.substr(name.find('_') + 1);
    };
    Enemy& reaper = AddEnemy(Middle + Vec2{-4, 0}, Enemy::Type::GrimReaper);
    reaper.SetLockedTarget(&Leader());
    Cast(Skill::GrimReaperScythe, reaper);
    Step(2);
    EXPECT_EQ(cellOf(reaper), "AR1");
    Wait(0.4f);
    EXPECT_EQ(cellOf(reaper), "AR2");
    // Lets the first attack finish, including the walk back, before the second one starts.
    Wait(4);
    Cast(Skill::GrimReaperScytheRound, reaper);
    Step(2);
    EXPECT_EQ(cellOf(reaper), "AR2");
    EXPECT_TRUE(reaper.Object().Get<SpriteRenderer>()->pFlipX);

    Enemy& soldier = AddEnemy(Middle + Vec2{-4, 1}, Enemy::Type::SkeletonSoldier);
    soldier.SetLockedTarget(&Leader());
    soldier.ExecGroundSlash();
    Step(2);
    EXPECT_EQ(cellOf(soldier), "AR2");
    Wait(0.5f);
    EXPECT_EQ(cellOf(soldier), "AR1");
    EXPECT_TRUE(soldier.Object().Get<SpriteRenderer>()->pFlipX);
}

TEST_F(Casting, TheReaperWalksBackAfterItsScytheIsGone) {
    Enemy& reaper = AddEnemy(Middle + Vec2{-4, 0}, Enemy::Type::GrimReaper);
    const Vec2 start = reaper.GetFootPos();
    reaper.SetLockedTarget(&Leader());
    Cast(Skill::GrimReaperScythe, reaper);
    // Still away from its start after 2.6 seconds, and back on it by 2.6 + 1.5 = 4.1.
    Wait(2.6f);
    EXPECT_GT(Distance(reaper.GetFootPos(), start), 0.5f);
    Wait(1.5f);
    EXPECT_LT(Distance(reaper.GetFootPos(), start), 0.01f);
    EXPECT_EQ(Lost(Leader()), 0);
}

TEST_F(Casting, HealingSkipsTheDeadAndStopsAtTheMaximum) {
    CreatureStatus& hurt = *Leader().pStatus;
    const Hero& scratched = AddHero(Middle);
    const Hero& dead = AddHero(Middle);
    hurt.pMaxHp = 100;
    hurt.pHp = 10;
    scratched.pStatus->pHp -= 5;
    dead.pStatus->pHp = 0;
    Random::Rules().Script({9, 9, 2, 2});
    Cast(Skill::Heal, Leader());
    // Heal adds 29, from 10 to 39, and the greater one 35, from 39 to 74, both short of the
    // maximum of 100. The other hero lacks just 5 and is filled up no further than its maximum.
    EXPECT_EQ(hurt.pHp, 39);
    Cast(Skill::GreaterHeal, Leader());
    EXPECT_EQ(hurt.pHp, 74);
    EXPECT_EQ(Lost(scratched), 0);
    EXPECT_FALSE(dead.IsAlive());
}

TEST_F(Casting, CuresSucceedBelowAThresholdByPoisonLevel) {
    for (const auto& [skill, level, threshold] : {std::tuple{Skill::Cure, 1, 90},
                                                  {Skill::Cure, 4, 5},
                                                  {Skill::GreaterCure, 2, 90},
                                                  {Skill::GreaterCure, 4, 30}}) {
        Leader().pBuffs->Add(Leader(), Buff::Type::Poison, level);
        // A roll cures when it is below the threshold: for 5, a roll of 5 fails and 4 succeeds.
        // The failure comes first, because the second cast needs the poison still there. Adding
        // 0.0 and subtracting 1.0 make doubles of the int, which a braced list would not convert
        // by itself.
        Random::Rules().Script({threshold + 0.0, threshold - 1.0});
        Cast(skill, Leader());
        EXPECT_TRUE(Leader().HasBuff(Buff::Type::Poison));
        Cast(skill, Leader());
        EXPECT_FALSE(Leader().HasBuff(Buff::Type::Poison));
    }
}

TEST_F(Casting, AShieldGoesOnlyToThoseWithoutOneAndACryTakesASecond) {
    Cast(Skill::Guard, Leader());
    // Joins after the guard was cast and so has no shield yet, which makes this hero the one to
    // receive the aegis.
    const Hero& late = AddHero(Middle);
    Cast(Skill::Aegis, Leader());
    EXPECT_FALSE(Leader().HasBuff(Buff::Type::Aegis));
    EXPECT_TRUE(late.HasBuff(Buff::Type::Aegis));

    Cast(Skill::Fury, Leader());
    // The cry gives its buff between 0.9 and 1.1 seconds after the cast, not at once.
    Wait(0.9f);
    EXPECT_FALSE(Leader().HasBuff(Buff::Type::Fury));
    Wait(0.2f);
    EXPECT_TRUE(Leader().HasBuff(Buff::Type::Fury));
}

} // namespace
} // namespace Deepcall::Testing
