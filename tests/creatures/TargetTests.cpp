/*
 * Checks whom creatures notice, how long they hold on to a target and where they place themselves
 * to attack it. Distances and angles lie just inside and just outside a limit, so a small change
 * of a range makes a test fail. Walls are built on the spot to block sight or to close off a side.
 * Path tests set a locked target, start the path finding and then read the chosen port or wait for
 * the arrival.
 */
#include "ArenaTest.hpp"

#include "content/creatures/EnemyKinds.hpp"
#include "core/Layers.hpp"
#include "creatures/path/PathAIForCreature.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Deepcall::Testing {
namespace {

class TargetTest : public ArenaTest {
protected:
    /// A thin wall across the room, that far above its middle.
    void BuildWall(float y_) const {
        GameObject& wall = GameObject::Create("Wall");
        wall.pLayer = Layer::Wall;
        wall.SetPosition(Center() + Vec2{0, y_});
        wall.Add<BoxCollider>(Vec2{6, 0.1f});
    }

    /// Whether a slime that faces down notices the leader, who is that far from it.
    bool IsNoticedFrom(Vec2 way_) const { return SpawnDummy(Monster::Slime, -way_).SearchOptimalTarget() == &Leader(); }
};

TEST_F(TargetTest, AMonsterSeesInAConeAndHearsAllRoundEvenThroughWalls) {
    const Vec2 ahead{0, -1};
    // Ahead, the range ends between 2.9 and 3.1. To the side, the cone ends between 58 and 62
    // degrees from the line of sight, tested at a distance well within range.
    EXPECT_TRUE(IsNoticedFrom(ahead * 2.9f));
    EXPECT_FALSE(IsNoticedFrom(ahead * 3.1f));
    EXPECT_TRUE(IsNoticedFrom(Rotated(ahead, 58) * 2.0f));
    EXPECT_FALSE(IsNoticedFrom(Rotated(ahead, 62) * 2.0f));
    EXPECT_TRUE(IsNoticedFrom(-ahead * 1.4f));
    // The slime stands above the leader, at 2.5 and then at 1.4, so the wall at 1 is between them
    // both times. It blocks sight from afar but not hearing from close by.
    BuildWall(1);
    EXPECT_FALSE(IsNoticedFrom(ahead * 2.5f));
    EXPECT_TRUE(IsNoticedFrom(ahead * 1.4f));
}

TEST_F(TargetTest, AHeroJoinsAMatesFightAndKeepsALockUntilItIsFarOrGone) {
    Hero& mate = Recruit(Job::Fighter);
    Enemy& far = SpawnDummy(Monster::Slime, {0, 7});
    // The mate does not notice a slime 7 away by itself. Only the leader's lock on it makes it a
    // target.
    EXPECT_EQ(mate.SearchOptimalTarget(), nullptr);
    Leader().SetLockedTarget(&far);
    EXPECT_EQ(mate.SearchOptimalTarget(), &far);

    Enemy& near = SpawnDummy(Monster::Slime, {1, 0});
    // A much closer slime does not replace the locked one. At a distance of 8 the lock is given up
    // and the near one is taken.
    EXPECT_EQ(mate.SearchOptimalTarget(), &far);
    far.Object().SetPosition(Center() + Vec2{0, 8});
    EXPECT_EQ(mate.SearchOptimalTarget(), &near);

    // The newcomer gets the id of the one that was removed.
    Monsters().Remove(&near);
    SpawnDummy(Monster::Slime, {0, 9});
    // The lock must notice that the monster itself is gone. A look at the id alone would take the
    // newcomer for the old target.
    EXPECT_FALSE(mate.TargetIsAlive());
}

TEST_F(TargetTest, AFollowerEndsExactlyOnTheNearestPortFacingItsTarget) {
    Disarm();
    // Each start lies on one side of the leader and a little off the axis, so the orc has to
    // correct its line. The nearest port is on that same side, and from there it must face back to
    // the leader.
    for (const auto& [start, facing] : {std::pair{Vec2{0.3f, 3}, Direction::Down},
                                        {{0.3f, -3}, Direction::Up},
                                        {{-3, 0.4f}, Direction::Right},
                                        {{3, 0.4f}, Direction::Left}}) {
        Enemy& orc = SpawnDummy(Monster::Orc, start);
        orc.SetLockedTarget(&Leader());
        // The allowed distance of 10 is ample, so the answer is no only because the orc is not yet
        // in line with its target.
        EXPECT_FALSE(orc.TargetIsRightAngleAndDist(10));
        orc.StartPathFinding(&Leader(), 3, 1, 0, false);
        ASSERT_TRUE(WaitUntil([&] { return orc.GetPath()->IsCompleted(); }));
        EXPECT_NEAR(orc.GetVirtualPortDist(), 0, 0.01f);
        EXPECT_TRUE(orc.TargetIsRightAngleAndDist(0.01f));
        EXPECT_EQ(orc.GetPath()->UpdateLogic(), facing);
    }
}

TEST_F(TargetTest, NobodyStrikesFromABodysHeightBelowTheTarget) {
    Disarm();
    Toughen(Leader());
    const float height = EnemyKinds[Monster::OrcZombie].box.y;
    // The orc starts two body heights below the leader. When it first strikes, the top of its box
    // must have come to within 0.5 of the leader's feet.
    const Enemy& orc = Spawn(Monster::OrcZombie, {0, -2 * height});
    ASSERT_TRUE(WaitUntil([&] { return orc.InActionCoolTime(); }));
    EXPECT_GT(orc.GetFootPos().y + height, Center().y - 0.5f);
    Monsters().Clear();

    Hero& fighter = Recruit(Job::Fighter);
    // The same rule for a hero below a monster: the golem stands out of reach by more than the
    // margin allowed, so the fighter must step closer before it swings.
    const Enemy& golem = SpawnDummy(Monster::Golem, {0, fighter.GetWeaponDist() + 0.85f});
    ASSERT_TRUE(WaitUntil([&] { return fighter.InActionCoolTime(); }));
    EXPECT_LT(golem.GetFootPos().y - fighter.GetFootPos().y, fighter.GetWeaponDist() + 0.5f);
}

TEST_F(TargetTest, AMonsterLeapsInTheCellOfTheSideThatItHasTurnedTo) {
    Enemy& hound = SpawnDummy(Monster::HellHound, {2, 0});
    hound.SetLockedTarget(&Leader());
    hound.ExecJumpBlow();
    // The hound stands to the right of the leader and has to turn left, and the picture must
    // already be the one for that side when the leap begins.
    EXPECT_EQ(hound.GetRenderer().pSprite, Assets::LoadSprite("Enemy", "Hellhound_L2"));
}

TEST_F(TargetTest, AnArcherTakesTheSideWithMostRoomAndUpAmongEquals) {
    Hero& archer = Recruit(Job::Archer);
    Enemy& slime = SpawnDummy(Monster::Slime, {1, 0});
    // Starts a new search and gives the height of the chosen port relative to the slime, positive
    // above it and negative below.
    const auto portSide = [&] {
        archer.StartPathFinding(&slime, 1, 1, 2, false);
        return archer.GetPath()->GetPortPosition().y - slime.GetFootPos().y;
    };
    EXPECT_GT(portSide(), 2);
    // The wall takes away the room above, so the port moves from more than 2 above the slime to
    // more than 2 below.
    BuildWall(1.5f);
    EXPECT_LT(portSide(), -2);

    // Through the slime itself, so that every side is walled in.
    BuildWall(0.25f);
    // Called only to start the search again; the height does not matter here. With no side open
    // the path counts as completed at once, so the archer is not left waiting on it.
    portSide();
    EXPECT_TRUE(archer.GetPath()->IsCompleted());
}

TEST_F(TargetTest, TheCrowdAroundATargetCountsTheFallenStillInTheList) {
    Enemy& target = SpawnDummy(Monster::Slime, {0, 3});
    Enemy& beside = SpawnDummy(Monster::Slime, {1, 3});
    SpawnDummy(Monster::Slime, {0, 6});
    EXPECT_EQ(Leader().GetTargetNearNum(2), 0) << "without a target";
    Leader().SetLockedTarget(&target);
    // The target counts itself: with the slime 1 away that makes 2, and the one 3 away is outside
    // the radius.
    EXPECT_EQ(Leader().GetTargetNearNum(2), 2);
    // The fallen have no body left, so their centres are the origin, and the target's is too.
    Kill(beside);
    Kill(target);
    EXPECT_EQ(Leader().GetTargetNearNum(2), 2);
}

} // namespace
} // namespace Deepcall::Testing
