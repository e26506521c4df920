/*
 * Plays the leader through simulated keys, taps and drags, and through the shortcuts for skills
 * and items. Results are read from positions, cool-downs, magic, items and the lines of the
 * message feed. Many of the waits are chosen to fall just before or just after a moment at which
 * something becomes possible again.
 */
#include "ArenaTest.hpp"

#include "engine/base/Screen.hpp"
#include "ui/hud/ButtonShortcut.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/Stones.hpp"

namespace Deepcall::Testing {
namespace {

using testing::Contains;
using LeaderTest = ArenaTest;
using Resource = Master::Resource::Type;
using Shortcut = GameData::ShortcutType;

TEST_F(LeaderTest, WalksByKeyAndDragAndStopsAtWallsAndMonsters) {
    Disarm();
    HoldKey(Key::Left, 30);
    EXPECT_NEAR(Leader().GetFootPos().x, Center().x - 2, 0.1f);

    const Enemy& golem = SpawnDummy(Monster::Golem, {1, 0});
    const Vec2 middle = Screen::Size / 2.0f;
    Drag(middle, middle + Vec2{250, 0}, 120);
    EXPECT_EQ(Leader().GetDirection(), Direction::Right);
    // The leader starts about 2 to the left of the middle and the golem stands 1 to the right, so
    // 0.75 between them means that the leader was stopped by its body.
    EXPECT_NEAR(golem.GetFootPos().x - Leader().GetFootPos().x, 0.75f, 0.1f);

    // Thirty frames covered about 2 units, so 900 would cover some 60. Ending less than 40 above
    // the middle shows that a wall stopped the walk.
    HoldKey(Key::Up, 60 * 15);
    EXPECT_FALSE(IsInWall(Leader()));
    EXPECT_LT(Leader().GetFootPos().y, Center().y + 40);
}

TEST_F(LeaderTest, WalksUpToASlimeKillsItAndCollectsWhatItDrops) {
    const Ref<Enemy> slime = &Spawn(Monster::Slime, {0, -2});
    HoldKey(Key::Down, 20);
    // The reference turns false once the slime is gone from the scene. The key is no longer held
    // by then, so the leader finishes the fight without further input.
    ASSERT_TRUE(WaitUntil([&] { return !slime; }, 20));
    EXPECT_EQ(Leader().pStatusBase->pExp, 1);

    Director().pDrops->AddResource(Leader().GetFootPos(), Resource::Honey, Leader().GetFootPos() + Vec2{1, 0});
    Wait(1);
    HoldKey(Key::Right, 20);
    EXPECT_EQ(CountOf(Resource::Honey), 1);
}

TEST_F(LeaderTest, ATapSwingsOnlyWhenTheWeaponHasRecovered) {
    // A swing is recognised by the action cool-down that it starts, looked for during a twentieth
    // of a second after the tap.
    const auto tapSwings = [&] {
        Tap(Screen::Size / 2.0f);
        return WaitUntil([] { return Leader().InActionCoolTime(); }, 0.05f);
    };
    EXPECT_TRUE(tapSwings());
    // The second tap comes 0.3 seconds after the first and is too early, the third about a second
    // after it and is accepted.
    Wait(0.3f);
    EXPECT_FALSE(tapSwings());
    Wait(0.7f);
    EXPECT_TRUE(tapSwings());
}

TEST_F(LeaderTest, AHeldKeyMinesTheStoneAheadAndThenLetsGoOfIt) {
    Director().pStones->Add(Resource::Stone, Vec2(LeaderCell()) + Vec2{0, 1});
    // The stone is added one cell above the leader, who needs a moment of running time to take
    // hold of it.
    Step(2);
    ASSERT_TRUE(Leader().LeachedStone());
    HoldKey(Key::Space, 10);
    EXPECT_FALSE(Leader().LeachedStone());
    EXPECT_FALSE(Director().pDrops->GetList().empty());
}

TEST_F(LeaderTest, ASkillShortcutMakesItsOwnerCastAndPay) {
    constexpr auto FireBall = Master::Skill::Type::FireBall;
    Hero& witch = Recruit(Job::Witch, 10);
    // Counts a cast only if the witch paid exactly the skill's cost. Her magic is compared
    // whoever's id is given, so a cast by the wrong hero would not pass for hers.
    const auto fires = [&](std::int64_t hero_id) {
        const std::int64_t mp = witch.pStatus->pMp;
        Leader().checkShortcut(Shortcut::Skill, static_cast<int>(FireBall), hero_id);
        return witch.pStatus->pMp == mp - Master::Skill::Costs[FireBall];
    };
    EXPECT_FALSE(fires(Leader().id));
    // No hero has this id, and the shortcut must cope with that without casting.
    EXPECT_FALSE(fires(99));
    EXPECT_TRUE(fires(witch.id));
    EXPECT_EQ(witch.GetSkillCoolTime(FireBall), 1);

    // The cool-down of four seconds begins to run only after the cast of one.
    Wait(4.9f);
    // Four seconds of cool-down after one of casting make 5. At 4.9 it is still too early.
    EXPECT_FALSE(fires(witch.id));
    // At 5.1 the cool-down is over, so the refusal that follows can only come from being frozen.
    // The cast right after the thaw confirms it.
    Wait(0.2f);
    Give(witch, Buff::Type::Frozen);
    EXPECT_FALSE(fires(witch.id));
    witch.pBuffs->Remove(Buff::Type::Frozen);
    EXPECT_TRUE(fires(witch.id));
}

TEST_F(LeaderTest, AHeldItemShortcutUsesOneAndSaysWhenItCannot) {
    const auto use = [&](Resource kind) {
        CanvasControl& hud = *Director().pCanvasControl;
        Data().SetShortcutResource(0, kind);
        hud.RefreshShortcuts();
        Step();
        Hold(hud.Object().GetInChildren<ButtonShortcut>()->Object(), 0.3f);
    };
    // No potion is in the bag yet, which gives the message about not having the item. The stone
    // after it is owned but cannot be used, which gives the other one.
    use(Resource::HealPotion);
    GameItem::CreateWithResource(Resource::Stone, 1, Data().GetBagContainers());
    use(Resource::Stone);
    EXPECT_THAT(FeedLines(), Contains("アイテムを持っていません"));
    EXPECT_THAT(FeedLines(), Contains("そのアイテムは使えません"));

    GameItem::CreateWithResource(Resource::HealPotion, 3, Data().GetBagContainers());
    Leader().pStatus->pHp = 1;
    use(Resource::HealPotion);
    // The second use in a row spends nothing: 2 of the 3 potions are left.
    use(Resource::HealPotion);
    EXPECT_GT(Leader().pStatus->pHp, 2);
    EXPECT_EQ(CountOf(Resource::HealPotion), 2);
}

} // namespace
} // namespace Deepcall::Testing
