/*
 * Checks particle effects in two ways: that they show something and end when they should, and that
 * those which hurt do so at the right time, place and number of times. Damage is read through
 * Lost, the loss of one creature, and TakeBlows, the list of blows since it was last taken.
 */
#include "combat/SparringTest.hpp"
#include "engine/particles/ParticleSystem.hpp"

#include <set>

namespace Deepcall::Testing {
namespace {

using testing::AllOf, testing::Each, testing::ElementsAre, testing::Ge, testing::IsEmpty, testing::Le, testing::SizeIs,
    testing::UnorderedElementsAre;
using Effect = Master::Effect::Type;

using Particles = SparringTest;

bool isVisible(const ParticleSystem* system) {
    return !system->Bounds().IsEmpty();
}

TEST_F(Particles, EveryEffectShowsSomethingAndOnlyTheCarriedOnesLast) {
    // Indexed by effect kind. A Ref turns null once its object is destroyed, which is how the
    // lasting effects are told apart further down.
    std::vector<Ref<GameObject>> effects;
    effects.reserve(Master::Effect::Count);
    for (int kind = 0; kind < Master::Effect::Count; ++kind)
        effects.emplace_back(Director().pEffects->Appear(Effect{kind}, {}));
    std::set<std::string> seen;
    // The condition stays false on purpose, so the wait runs its full 12 seconds and samples the
    // effects along the way; a brief one could be missed by a single look at the end.
    WaitUntil(
        [&] {
            for (GameObject* effect : effects)
                if (effect && std::ranges::any_of(effect->GetAllInChildren<ParticleSystem>(), isVisible))
                    seen.insert(effect->pName);
            return false;
        },
        12);
    EXPECT_THAT(seen, SizeIs(Master::Effect::Count));

    std::vector<Effect> lasting;
    for (int kind = 0; kind < Master::Effect::Count; ++kind)
        if (effects[static_cast<std::size_t>(kind)])
            lasting.push_back(Effect{kind});
    using enum Master::Effect::Type;
    EXPECT_THAT(lasting, UnorderedElementsAre(GroundSlash, FireBall, IceBite, Poison, Frozen, ParalyzeBuff, CryBuff,
                                              FuryBuff, GuardBuff, AegisBuff, DropRare, DropSpecial, DropLegend,
                                              MapFlame, MapIce, SummonRare, SummonSpecial));
}

TEST_F(Particles, TheBlobsSprayHurtsEachHeroOnce) {
    const Hero& other = AddHero(Middle + Vec2{2, 0});
    AddEnemy(Middle + Vec2{1, 0}, Enemy::Type::Blob).ExecBlobAttack();
    Wait(3);
    EXPECT_EQ(Lost(Leader()), 5);
    EXPECT_EQ(Lost(other), 5);
}

TEST_F(Particles, TheGhastsBreathGnawsOnlyWhileItBlows) {
    Enemy& ghast = AddEnemy(Middle + Vec2{1, 0}, Enemy::Type::Ghast);
    Wait(1);
    // Standing next to the ghast does no harm before it attacks. Taking the blows also empties the
    // list, so the next check counts the breath alone.
    EXPECT_THAT(TakeBlows(), IsEmpty());
    ghast.ExecGhastAttack();
    Wait(3);
    EXPECT_THAT(TakeBlows(), AllOf(SizeIs(AllOf(Ge(3), Le(30))), Each(AllOf(Ge(1), Le(4)))));
    Wait(2);
    EXPECT_THAT(TakeBlows(), IsEmpty());
}

TEST_F(Particles, RocksHurtOnceWhereAndWhenTheyLand) {
    const Hero& between = AddHero(Middle + Vec2{0.2f, 1.8f});
    Enemy& giant = AddEnemy(Middle + Vec2{2, 0});
    giant.ExecFallRock();
    Wait(0.9f);
    EXPECT_EQ(Lost(Leader()), 0);
    Wait(2);
    // One matcher means exactly one blow in all, so neither a second rock nor a lingering one may
    // hurt the leader.
    EXPECT_THAT(TakeBlows(), ElementsAre(AllOf(Ge(251), Le(279))));
    EXPECT_EQ(Lost(between), 0);
}

} // namespace
} // namespace Deepcall::Testing
