/*
 * Checks the damage formula, single hit boxes and whole weapon swings. HitBoxes spawns bare boxes
 * with chosen rules and a fixed frame length, so that blows can be counted to the frame, while
 * Swings lets the weapon service create them for the leader. Both start from the sparring arena,
 * where an attack of 100 meets no defence. Tests that need exact damage script the random rolls in
 * the order in which the blow draws them.
 */
#include "combat/SparringTest.hpp"
#include "combat/weapons/HitBox.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "town/npc/Npc.hpp"
#include "town/npc/Npcs.hpp"
#include "world/map/PosDir.hpp"

#include <limits>

namespace Deepcall::Testing {
namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::Ge, testing::HasSubstr, testing::IsEmpty,
    testing::Le, testing::SizeIs;

class HitBoxes : public SparringTest {
protected:
    /// A power of two, so that sums of steps are exact.
    HitBoxes() { pOptions.step = 1.0f / 64; }

    // Puts the box at Middle, so a creature added there is touched from the first step. Without an
    // owner given, the leader strikes.
    static Weapon& spawn(const HitRules& rules, Creature* owner = nullptr) {
        return *SpawnHitBox("Empty30", owner ? owner : &Leader(), rules, Middle);
    }
};

TEST(BaseDamage, IsAttackLessDefenceWithATenthForStaves) {
    // The difference is cut towards zero and may be negative: 22.9 becomes 22 and -7.5 becomes -7.
    EXPECT_EQ(Weapon::CalcBaseDamage(25.9, WeaponType::Dagger, 3), 22);
    EXPECT_EQ(Weapon::CalcBaseDamage(3, WeaponType::Skill, 10.5), -7);
    // The tenth is taken of the attack before defence comes off. Taking it of the difference, 22,
    // would give 2 instead of 0.
    EXPECT_EQ(Weapon::CalcBaseDamage(25, WeaponType::WoodRod, 3), 0);
    EXPECT_EQ(Weapon::CalcBaseDamage(5, WeaponType::WoodRod, 0), 1);
    // A value too large for an int is held at the greatest int instead of overflowing.
    EXPECT_EQ(Weapon::CalcBaseDamage(1e30, WeaponType::Dagger, 0), std::numeric_limits<int>::max());
}

TEST_F(HitBoxes, MultiplyTheTruncatedBaseInSinglePrecision) {
    const Enemy& enemy = AddEnemy(Middle);
    // The attack loses its fraction first: 45 times 1.4f is 63, while 45.9 would give 64. Single
    // precision matters as well, since 45 times 1.4f rounds up to 63 as a float but stays just
    // below it as a double, and 90 times 1.3f stays just below 117.
    for (const auto& [attack, multiplier, damage] : {std::tuple{45.9, 1.4f, 63}, {90, 1.3f, 116}, {7, 2.5f, 17}}) {
        Leader().pStatus->pAtk = attack;
        // The same enemy takes all three blows, so each is measured as a difference.
        const std::int64_t before = Lost(enemy);
        spawn({.multiplier = multiplier, .neverMisses = true});
        Random::Rules().Script({/* armour */ 50, /* variance */ 0});
        Step();
        EXPECT_EQ(Lost(enemy) - before, damage);
    }
}

TEST_F(HitBoxes, ThrownWeaponAddsItsBonusNineteenTimesInNinetyNine) {
    AddEnemy(Middle);
    spawn({.neverMisses = true}).pDamageWeaponThrow = true;
    // The roll of 19 grants the bonus and 3.5 is its size, so 100 + 3.5 * 100 gives 450. The last
    // two rolls are armour and variance.
    Random::Rules().Script({19, 3.5, 50, 0});
    Step();
    spawn({.neverMisses = true}).pDamageWeaponThrow = true;
    // A roll of 20 is just too high. No size is drawn then, so the script is one value shorter.
    Random::Rules().Script({20, 50, 0});
    Step();
    EXPECT_THAT(TakeBlows(), ElementsAre(450, 100));
}

TEST_F(HitBoxes, AMissUsesUpTheSwingButStillLocksTheTarget) {
    Enemy& first = AddEnemy(Middle);
    AddEnemy(Middle);
    first.pStatus->pEvaInc = 100;
    Weapon& box = spawn({});
    // The box may strike one creature only. The single 0 below shows that the miss on the first
    // enemy spent it, although the second stands on the same spot.
    box.pThroughHit = false;
    box.pCallbackDamage = [](Weapon&, Creature&) { ADD_FAILURE(); };
    Wait(0.5f);
    EXPECT_THAT(TakeBlows(), ElementsAre(0));
    EXPECT_EQ(Leader().GetLockedTarget(), &first);

    // A hit bonus of 100 makes up for the evasion of 100, so the next box lands.
    Leader().pStatus->pHitInc = 100;
    spawn({});
    Step();
    EXPECT_GT(Lost(first), 0);
}

TEST_F(HitBoxes, CountedHitsGatherOnlyTheTimeOfContactAndGoOnWhilePaused) {
    Enemy& enemy = AddEnemy(Middle);
    Director().Pause();
    spawn({.hits = 3, .hitWait = 0.25f});
    // A wait of 0.25 s is 16 steps of 1/64 s. The first step strikes and the other eight count
    // towards the next blow.
    Step(9);
    EXPECT_THAT(TakeBlows(), SizeIs(1));
    Place(enemy, Middle + Vec2{5, 0});
    Wait(1);
    Place(enemy, Middle);
    // The second spent apart adds nothing. Eight steps and these seven make 15, so the blow falls
    // on the step after them.
    Step(7);
    EXPECT_THAT(TakeBlows(), IsEmpty());
    Step();
    EXPECT_THAT(TakeBlows(), SizeIs(1));
    Wait(2);
    // Only the third of the three hits is left, however long the contact lasts.
    EXPECT_THAT(TakeBlows(), SizeIs(1));
}

TEST_F(HitBoxes, StrikeOnlyWithinTheirWindow) {
    AddEnemy(Middle);
    spawn({.hits = 100, .hitWait = 0, .expire = 0.5f}).pExpireStart = 0.25f;
    Wait(0.2f);
    EXPECT_THAT(TakeBlows(), IsEmpty());
    Wait(1);
    // With no wait between hits there is one blow a frame. The window from 0.25 s to 0.5 s takes
    // in frames 16 to 32, both ends included, which makes 17 and stays below the limit of 100
    // hits.
    EXPECT_THAT(TakeBlows(), SizeIs(17));
}

TEST_F(HitBoxes, NeverTakeATownspersonForTheHeroOfTheSameId) {
    // Moves the leader out of reach, so that the townsperson with the same id and layer is the
    // only one a monster's box could take for a hero.
    Place(Leader(), Middle + Vec2{8, 0});
    Npc& npc = *Director().pNpcs->Add(Master::Npc::Type::Shopkeeper, PosDir{0, 0, Direction::Down});
    npc.id = Leader().id;
    npc.Object().pLayer = Leader().Object().pLayer;
    Place(npc, Middle);
    Weapon& box = spawn({}, &AddEnemy(Middle));
    box.pCallbackCollision = [](Weapon&, Creature&) { ADD_FAILURE(); };
    Step(2);
    EXPECT_EQ(box.pHitCount, 0);
}

using Swings = SparringTest;

TEST_F(Swings, EveryWeaponReachesAMonsterAtTheEndOfItsRange) {
    Enemy& enemy = AddEnemy({});
    for (const WeaponType type : Master::Weapon::Orders) {
        for (const Direction direction : Directions) {
            if (type == WeaponType::Skill)
                continue;
            SCOPED_TRACE(fmt::format("{}, facing {}", Master::Weapon::Names[type], static_cast<int>(direction)));
            const Facing facing{direction};
            // Half of both bodies' depth along the facing is the distance between centres at which
            // they touch. The weapon's range is then the gap between them.
            const float bodies = facing.Depth(Leader().GetBodySize() + enemy.GetBodySize()) / 2;
            Place(enemy, Middle + facing.Ahead(bodies + Master::Weapon::ShortRanges[type]));
            Leader().ChangeDirection(direction);
            Director().pWeapons->Add(type, &Leader());
            // The swing must be gone before the enemy moves on, or it could strike again in the
            // next round.
            EXPECT_TRUE(WaitUntil([] { return LiveHitBoxes() == 0; }, 1));
            const bool isStaff = Master::Weapon::Categories[type] == Master::Weapon::Category::Staff;
            // A staff uses a tenth of the attack, so 100 becomes 10. The single element also
            // demands exactly one blow.
            EXPECT_THAT(TakeBlows(), ElementsAre(About(isStaff ? 10 : 100)));
        }
    }
}

TEST_F(Swings, OnlyAnAxeCutsThroughAndAnEmptySwingSaysSo) {
    int emptySwings = 0;
    const auto swing = [&](WeaponType type) {
        // The last callback reports a swing that met nobody. Of the four swings below only the
        // first has no enemy in reach, so the count ends at 1.
        Director().pWeapons->Add(type, &Leader(), {}, {}, [&](Weapon&) { ++emptySwings; });
        EXPECT_TRUE(Director().pWeapons->IsAlive(1));
        Wait(0.45f);
        return TakeBlows().size();
    };
    EXPECT_EQ(swing(WeaponType::Longsword), 0u);
    AddEnemy(Middle + Vec2{0.8f, 0});
    AddEnemy(Middle + Vec2{0.8f, 0.2f});
    EXPECT_EQ(swing(WeaponType::Longsword), 1u);
    EXPECT_EQ(swing(WeaponType::Dagger), 1u);
    EXPECT_EQ(swing(WeaponType::IronAxe), 2u);
    EXPECT_EQ(emptySwings, 1);
}

TEST_F(Swings, GoBehindTheHeroOnlyWhenUpward) {
    // Pairs compare by layer first and by order only within the same layer.
    const auto depth = [](const Renderer& renderer) {
        return std::pair{renderer.pSortingLayer, renderer.pSortingOrder};
    };
    const Enemy& enemy = AddEnemy({});
    for (const WeaponType type : {WeaponType::Dagger, WeaponType::Longsword}) {
        for (const Direction direction : Directions) {
            Leader().ChangeDirection(direction);
            Director().pWeapons->Add(type, &Leader());
            Wait(0.2f);
            const SpriteRenderer& picture = *Director().pWeapons->Object().GetInChildren<Weapon>()->pRenderer;
            EXPECT_EQ(depth(picture) < depth(Leader().GetRenderer()), direction == Direction::Up);
            EXPECT_GT(depth(picture), depth(enemy.GetRenderer()));
            // Lets this swing end, so that the next search for a weapon finds the new one.
            Wait(0.3f);
        }
    }
}

TEST_F(Swings, WearArmourByTheWornWeapon) {
    // The hero wears the same weapon it swings, as the wear on armour depends on the one worn.
    Arm(Leader(), WeaponType::IronAxe);
    const Enemy& enemy = AddEnemy(Middle + Vec2{0.8f, 0});
    for (int swing = 1; swing <= 4; ++swing) {
        // Checked before each of the four swings, so the armour has to hold for three and break on
        // the fourth.
        EXPECT_FALSE(enemy.IsArmorBroken());
        Director().pWeapons->Add(WeaponType::IronAxe, &Leader());
        Wait(0.5f);
    }
    EXPECT_TRUE(enemy.IsArmorBroken());
    EXPECT_TRUE(enemy.Object().FindChild("ArmorBreakIcon"));
    Wait(10);
    EXPECT_FALSE(enemy.Object().FindChild("ArmorBreakIcon"));
}

TEST_F(Swings, CarryPoisonAndFireOnlyOnARealWeaponButDrainAndFreezeAlways) {
    CreatureStatus& status = *Leader().pStatus;
    status.pPoisonAttackProb = status.pFBAttackProb = status.pSuckupHPProb = status.pAtkFrozenProb = 100;
    // Starts almost empty so that drained health shows. The bare box must bring back a fifth of
    // FullHp, 200,000, and between 1 and 9 more.
    status.pHp = 1;
    const Enemy& enemy = AddEnemy(Middle + Vec2{0.6f, 0});

    SpawnHitBox("Empty30", &Leader(), {}, Middle);
    Step();
    EXPECT_THAT(status.pHp - 1 - FullHp / 5, AllOf(Ge(1), Le(9)));
    EXPECT_TRUE(enemy.HasBuff(Buff::Type::Frozen));
    EXPECT_FALSE(enemy.HasBuff(Buff::Type::Poison));
    EXPECT_EQ(Runner().GetCastCount(), 0);

    Director().pWeapons->Add(WeaponType::Dagger, &Leader());
    // Only a few steps pass, so that the cast started by the blow is still running when it is
    // counted.
    Step(5);
    EXPECT_TRUE(enemy.HasBuff(Buff::Type::Poison));
    EXPECT_EQ(Runner().GetCastCount(), 1);
}

TEST_F(Swings, TheLeaderFellsAMonsterThatStandsInItsWay) {
    // The reference reads as empty once the enemy is gone, which is what the wait below polls.
    const Ref<Enemy> enemy = &AddEnemy(Middle + Vec2{0.9f, 0});
    enemy->pStatus->pHp = 150;
    // makeDummy switched the leader off, and it has to be on again to strike of its own accord.
    Leader().SetEnabled(true);
    EXPECT_TRUE(WaitUntil([&] { return !enemy; }));
    EXPECT_THAT(TakeSounds(), Contains(HasSubstr("WeaponAttack")));
}

} // namespace
} // namespace Deepcall::Testing
