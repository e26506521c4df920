/*
 * Puts monsters through spawning, rarity bonuses, death bookkeeping, loot, summoning, leaps,
 * poison and strolling in a test arena. Setup disarms and toughens the leader, who then serves as
 * both target and killer. Tests that care about level, key, rare or special flags add monsters
 * through the list itself, and the loot tests repeat that many times over to gather items. The
 * others use the arena's spawn helpers and move time forward by hand, since deaths, summons and
 * leaps finish only some frames after they begin.
 */
#include "ArenaTest.hpp"

#include "core/state/Quest.hpp"
#include "creatures/actions/Moves.hpp"
#include "engine/behaviour/BehaviourTree.hpp"
#include "engine/behaviour/Nodes.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/Treasures.hpp"

namespace Deepcall::Testing {
namespace {

class EnemyTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        Disarm();
        Toughen(Leader());
    }

    Enemy& Add(Monster type_, int level_, bool key_, bool rare_, bool special_) const {
        // Only an ordinary monster's position goes through ReverseYPos. A rare or special one gets
        // the spot as it is, so the flags also decide which form of y the list receives.
        const Vec2 spot = Center() + Vec2{3, 0};
        return *Monsters().Add(type_, rare_ || special_ ? spot : Director().ReverseYPos(spot), level_, key_, rare_,
                               special_);
    }

    /// What that many kills leave.
    GameItemList Harvest(int kills_, Monster type_, int level_, bool rare_ = false, bool special_ = false) {
        GameItemList items;
        for (int kill = 0; kill < kills_; ++kill) {
            Kill(Add(type_, level_, false, rare_, special_), &Leader());
            for (const Drop* drop : Director().pDrops->GetList())
                items.push_back(drop->GetItem());
            // The items have been copied out by now. Clearing both lists after each kill keeps a
            // drop from being counted again in the next round and lets the next monster start in
            // an empty arena.
            Director().pDrops->Clear();
            Monsters().Clear();
            Step();
        }
        return items;
    }

    static bool IsHurt() { return Leader().pStatus->pHp < Leader().pStatus->pMaxHp; }
};

TEST_F(EnemyTest, IdsAndDrawOrdersFollowTheList) {
    Enemy& first = SpawnDummy(Monster::Slime, {2, 0});
    Enemy& wall = SpawnDummy(Monster::FreshWall, {0, 3});
    Enemy& last = SpawnDummy(Monster::Slime, {-2, 0});
    // The numbers fit a countdown through the list of three: the first slime has 3 and the last
    // has 1, while the wall between them has 0 instead of 2.
    EXPECT_EQ(first.GetRenderer().pSortingOrder, 3);
    EXPECT_EQ(wall.GetRenderer().pSortingOrder, 0);
    EXPECT_EQ(last.GetRenderer().pSortingOrder, 1);
    // Removing the third monster frees its id and the next spawn takes it over, so an id alone
    // does not identify a monster for good.
    Monsters().Remove(&last);
    EXPECT_FALSE(Monsters().IsAlive(3));
    EXPECT_EQ(SpawnDummy(Monster::Slime, {-2, 0}).id, 3);
}

TEST_F(EnemyTest, RareMonstersAreStrongerByDepthAndBossesResist) {
    using namespace Master::Enemy;
    // Floors 50 and 51 lie on either side of a boundary. Up to it a rare orc has four times the
    // health of its level, beyond it only twice, but there its defence is that of level 25
    // although it was added at level 5.
    Data().pFloor = 50;
    const CreatureStatus& shallow = *Add(Monster::Orc, 5, false, true, false).pStatus;
    EXPECT_EQ(shallow.pHp, 4 * CalcMaxHP(5, Monster::Orc));
    EXPECT_EQ(shallow.pAtk, 1.5 * CalcAttackBase(5, Monster::Orc));
    EXPECT_EQ(shallow.pResistParalyze, 80);
    Data().pFloor = 51;
    const CreatureStatus& deep = *Add(Monster::Orc, 5, false, true, false).pStatus;
    EXPECT_EQ(deep.pHp, 2 * CalcMaxHP(5, Monster::Orc));
    EXPECT_EQ(deep.pDef, CalcDefenceBase(25, Monster::Orc));

    // Resistance to freezing goes by kind: none for an orc, 95 for a Titan and a full 100 for an
    // Undine, though all three are spawned the same way.
    EXPECT_EQ(Spawn(Monster::Orc, {}).pStatus->pResistFrozen, 0);
    EXPECT_EQ(Spawn(Monster::Titan, {}).pStatus->pResistFrozen, 95);
    EXPECT_EQ(Spawn(Monster::Undine, {}).pStatus->pResistFrozen, 100);
}

TEST_F(EnemyTest, ADeathIsSettledOnceHoweverManyHitsFollow) {
    // Five kills are wanted, so a death counted twice would show up as 2 instead of being hidden
    // by a quest that is already complete.
    const QuestPtr quest = Data().pQuestReceivedList.emplace_back(
        std::make_shared<Quest>(Quest{.pQuestType = Master::Quest::Type::Battle,
                                      .pTargetModel = static_cast<int>(Monster::Bigpudy),
                                      .pTargetNum = 5}));
    Enemy& boss = Add(Monster::Bigpudy, 1, true, false, false);
    int deaths = 0;
    boss.pOnDeadDelegate = [&](Enemy&) { ++deaths; };
    EXPECT_FALSE(Monsters().IsAllKeyDead());
    Kill(boss);
    // The body is still there right after the kill and can be struck again. This second blow must
    // not run the delegate, advance the quest or leave another treasure.
    Strike(boss, 10, &Leader());
    EXPECT_TRUE(Monsters().IsAllKeyDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(quest->pCurrentNum, 1);
    EXPECT_EQ(Director().pTreasures->GetList().size(), 1);
}

TEST_F(EnemyTest, BackEnhancementFollowsTheKindOfKill) {
    const auto levelsOf = [](const GameItemList& items) {
        std::vector<int> levels;
        for (const GameItemPtr& item : items) {
            if (item->IsEquipment())
                levels.push_back(item->pBackEnhanceLevel);
        }
        // Each also matches an empty list, so without this check a harvest that dropped no
        // equipment would pass both expectations below.
        EXPECT_FALSE(levels.empty());
        return levels;
    };
    EXPECT_THAT(levelsOf(Harvest(100, Monster::Skeleton, 1, true)), testing::Each(0));
    EXPECT_THAT(levelsOf(Harvest(200, Monster::Skeleton, 1, false, true)), testing::Each(testing::Ge(1)));
}

// Levels 10 and 11 pin the boundary from both sides. The 400 rare kills give the dagger plenty of
// chances, so its absence at level 10 means something.
TEST_F(EnemyTest, SomeEquipmentNeedsAnOldEnoughMonster) {
    const auto dropsDagger = [&](int level) {
        return std::ranges::any_of(Harvest(400, Monster::PoisonSlime, level, true), [](const GameItemPtr& item) {
            return item->Is(GameItem::Category::Weapon, Master::Weapon::Type::PoisonDagger);
        });
    };
    EXPECT_FALSE(dropsDagger(10));
    EXPECT_TRUE(dropsDagger(11));
}

TEST_F(EnemyTest, SummonsGiveNothingAndGoWithTheirSummonerButABegunOneStillComes) {
    Enemy& boss = SpawnDummy(Monster::Bigpudy, {0, 2});
    // The newcomer is taken from the back of the list, which works only because the wait of 3.1
    // seconds is long enough for the summons to arrive.
    const auto summon = [&] {
        boss.ExecSummon();
        Wait(3.1f);
        return Monsters().GetEnemyList().back();
    };
    const Ref<Enemy> first = summon();
    const Ref<Enemy> second = summon();
    EXPECT_EQ(boss.GetSummonNum(), 2);
    // Even with the leader as killer, a summoned monster is not entered among the mission's
    // enemies. Its death also lowers the summoner's count from 2 to 1.
    Kill(*first, &Leader());
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(boss.GetSummonNum(), 1);
    EXPECT_TRUE(Data().pMissionEnemies.empty());

    // The boss dies while this summons is still under way. The earlier companion goes with it, yet
    // the new one appears and is the single entry left. IsAllDead is true all the same, so a
    // summoned monster does not hold up that check.
    boss.ExecSummon();
    Kill(boss, &Leader());
    Wait(3.1f);
    EXPECT_FALSE(second);
    ASSERT_EQ(Monsters().GetEnemyList().size(), 1);
    EXPECT_TRUE(Monsters().IsAllDead());
    Kill(*Monsters().GetEnemyList().front());
}

TEST_F(EnemyTest, ALeapHurtsOnlyWhenBothLiveAndTheTargetIsStillThere) {
    // Runs one leap with an interruption right after its start and tells whether the leader was
    // harmed. The spider must land near the middle in each case, even when it was killed or lost
    // its target on the way.
    const auto leap = [&](const std::function<void(Enemy&)>& meanwhile) {
        Leader().PlaceAt(Center());
        Enemy& spider = SpawnDummy(Monster::DreadSpider, {2.5f, 0});
        spider.SetLockedTarget(&Leader());
        spider.ExecJumpPoisonAttack();
        meanwhile(spider);
        Wait(0.5f);
        EXPECT_LT(Distance(spider.GetFootPos(), Center()), 1.5f);
        return IsHurt() || Leader().HasBuff(Buff::Type::Poison);
    };
    EXPECT_FALSE(leap([](Enemy& spider) { Kill(spider); }));
    EXPECT_FALSE(leap([](Enemy& spider) { spider.SetLockedTarget(nullptr); }));
    EXPECT_FALSE(leap([&](Enemy&) { Leader().PlaceAt(Center() - Vec2{2, 0}); }));
    // The leap that hits comes last. The lambda neither heals the leader nor removes poison, so
    // harm done here could make a later case look like a hit.
    EXPECT_TRUE(leap([](Enemy&) {}));

    // A target that is dead before the leap begins keeps the hound where it is, hence the exact
    // comparison of positions instead of a tolerance.
    Hero& fallen = Recruit(Job::Witch);
    Enemy& hound = SpawnDummy(Monster::HellHound, {-2, 0});
    hound.SetLockedTarget(&fallen);
    Kill(fallen);
    hound.ExecJumpBlow();
    Wait(0.5f);
    EXPECT_EQ(hound.GetFootPos(), Center() + Vec2(-2, 0));
}

TEST_F(EnemyTest, AResistedPoisonBlowDoesNothing) {
    Enemy& slime = SpawnDummy(Monster::PoisonSlime, {1, 0});
    slime.SetLockedTarget(&Leader());
    Leader().pStatus->pResistPoison = 100;
    slime.ExecPoisonBlow();
    EXPECT_FALSE(IsHurt());
    EXPECT_THAT(FeedLines(), testing::Contains("？？？は毒に抵抗した！"));
}

TEST_F(EnemyTest, AStrollStepsAsItStartsEvenForAMonsterThatIsHeld) {
    Enemy& slime = SpawnDummy(Monster::Slime, {0, 3});
    // The hold of 5 outlasts the half second of waiting. What remains is the one step taken as the
    // task starts, which is the walking speed times a single frame's time.
    slime.AddHitWait(5);
    const Vec2 start = slime.GetFootPos();
    slime.Object().Get<BehaviourTree>()->SetGraph(Behaviour::Task<CreatureActions::RandomWalk>());
    Wait(0.5f);
    const Vec2 moved = slime.GetFootPos() - start;
    EXPECT_NEAR(Length(moved), slime.pWalkSpeed * Time::Delta(), 1e-5f);
    EXPECT_TRUE(moved.x == 0 || moved.y == 0) << "along one axis";
}

TEST_F(EnemyTest, StrollersNeverEndUpInsideAWall) {
    for (const int floor : {3, 14, 44}) {
        EnterFloor(floor);
        // Without monsters the loop below would check nothing and the floor would pass.
        ASSERT_FALSE(Monsters().GetEnemyList().empty());
        Wait(120);
        for (const Enemy* enemy : Monsters().GetEnemyList())
            EXPECT_FALSE(IsInWall(*enemy)) << floor << ": " << enemy->pStatus->pName;
    }
}

} // namespace
} // namespace Deepcall::Testing
