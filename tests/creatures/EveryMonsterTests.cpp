/*
 * Runs the same life story for every kind of monster: it notices a full party, uses its attacks,
 * is hurt, dies, drops loot and disappears. The test parameter is an index into EnemyKinds.
 * Objects in the scene are counted before the fight and again at the end, each time after the same
 * clean-up, so anything the fight leaves behind shows as a difference. A separate test checks that
 * the table of kinds uses the full range of special attacks.
 */
#include "ArenaTest.hpp"

#include "content/creatures/EnemyKinds.hpp"
#include "core/state/MissionEnemy.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/Treasures.hpp"

#include <set>

namespace Deepcall::Testing {
namespace {

class EveryMonster : public ArenaTest, public testing::WithParamInterface<int> {
protected:
    static std::int64_t PartyHp() {
        std::int64_t sum = 0;
        for (const Hero* hero : TheParty().GetHeroList())
            sum += hero->pStatus->pHp;
        return sum;
    }

    /// A special's timer is wound when the attack has been carried out.
    void ExpectUsesItsAttacks(const Enemy& enemy_, const EnemyKind& kind_) {
        const std::int64_t hpBefore = PartyHp();
        // A kind without a special in this place starts as done, because its timer would never be
        // wound and the wait would run to its end.
        bool first = !kind_.specials[0].task;
        bool second = !kind_.specials[1].task;
        bool stuck = false;
        WaitUntil(
            [&] {
                // The flags only ever turn on. One cool-down may be over before the other attack
                // has been used, so they need not be true in the same frame.
                first |= enemy_.InExtCoolTime1();
                second |= enemy_.InExtCoolTime2();
                // Being inside a wall counts as stuck only outside the action cool-down, so a
                // monster may pass through one in the course of an attack.
                stuck |= IsInWall(enemy_) && !enemy_.InActionCoolTime();
                return first && second && PartyHp() < hpBefore;
            },
            60);
        // The result of the wait is ignored on purpose of these separate checks, which tell after
        // a timeout which part did not happen.
        EXPECT_TRUE(first);
        EXPECT_TRUE(second);
        EXPECT_LT(PartyHp(), hpBefore);
        EXPECT_FALSE(stuck);
    }

    /// Makes the loot certain by killing more of the kind until something has dropped.
    void ExpectLoot(Monster type_) {
        // Stops at the first drop, which may already be there from the kill before, and gives up
        // after 100 kills.
        for (int kills = 0; kills < 100 && Director().pDrops->GetList().empty(); ++kills)
            Kill(SpawnDummy(type_, {3, 0}), &Leader());
        EXPECT_FALSE(Director().pDrops->GetList().empty());
    }

    // Both counts go through this same routine, so they can be compared exactly. Waiting comes
    // first, to let running effects and summons finish, then everything that could still hold
    // objects is cleared: monsters, drops, treasures, buffs and log lines. The second wait lets
    // the cleared things vanish from the scene.
    std::size_t CountObjectsAtRest() {
        Wait(12);
        Monsters().Clear(); // A summoning that was under way.
        Director().pDrops->Clear();
        Director().pTreasures->Clear();
        for (Hero* hero : TheParty().GetHeroList()) {
            for (int type = 0; type < Buff::TypeCount; ++type)
                hero->pBuffs->Remove(Buff::Type{type});
        }
        Director().pLogs->Clear();
        Wait(8);
        return Scene::Current().ObjectCount();
    }
};

TEST_P(EveryMonster, NoticesThePartyFightsDiesAndLeavesOnlyItsLoot) {
    const EnemyKind& kind = EnemyKinds[GetParam()];
    RecruitAllJobs(5);
    for (Hero* hero : TheParty().GetHeroList()) {
        Toughen(*hero);
        // Recovery is slowed almost to a stop, because health regained during the fight could hide
        // the damage that the checks look for. The value is set on the base status and reaches the
        // status in use through RecalcStatus.
        hero->pStatusBase->pHpRecovTime = 1000;
        hero->RecalcStatus();
    }
    const std::size_t objectsBefore = CountObjectsAtRest();

    // It faces down at first, and so the party.
    const Ref<Enemy> enemy = &Spawn(kind.kind, {0, kind.gait == EnemyKind::Gait::Rooted ? 0.7f : 2});
    Toughen(*enemy);
    const float pictureHeight = enemy->GetRenderer().Bounds().max.y - enemy->GetFootPos().y;
    EXPECT_GT(kind.box.y, 0.6f * pictureHeight) << "a hero behind it would stand on its face";
    ASSERT_TRUE(WaitUntil([&] { return enemy->HasLockedTarget(); }, 1));
    ExpectUsesItsAttacks(*enemy, kind);
    EXPECT_TRUE(WaitUntil([&] { return enemy->pStatus->pHp < enemy->pStatus->pMaxHp; }, 20));

    // The level that the kill brings takes the toughness away.
    for (Hero* hero : TheParty().GetHeroList())
        hero->pStar = true;
    Kill(*enemy, &Leader());
    EXPECT_EQ(Data().pMissionEnemies.back()->pType, kind.kind);
    ExpectLoot(kind.kind);
    Wait(2);
    EXPECT_FALSE(enemy);
    EXPECT_EQ(CountObjectsAtRest(), objectsBefore);
}

// The names become parts of test names, so they have to be unique and made of letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(, EveryMonster, testing::Range(0, Master::Enemy::Count),
                         [](const auto& row) { return std::string(Master::Enemy::Names[row.param]); });

TEST(EnemyKinds, UseAllTwentySpecialAttacks) {
    std::set<BehaviourGraph (*)()> used;
    for (const EnemyKind& kind : EnemyKinds) {
        for (const Special& special : kind.specials)
            used.insert(special.task);
    }
    // Empty places in the table hold a null pointer. It is taken out so that only real attacks
    // count, and the set counts an attack shared by several kinds once.
    used.erase(nullptr);
    EXPECT_EQ(used.size(), 20);
}

} // namespace
} // namespace Deepcall::Testing
