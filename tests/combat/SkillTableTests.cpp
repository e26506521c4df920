/*
 * Casts the skills of a table one by one and checks what each does to the creatures around its
 * caster. Three parameterised tests share the rows: one counts and measures the blows in the four
 * facings, one removes the caster midway, and one changes the map midway. castTowards builds the
 * scene from a row, the tests wait for shares of the row's duration, and isOver tells whether
 * anything of the cast is left. Each round enters the floor anew, which restores the leader and
 * empties the record of blows, so that no cast is judged by what an earlier one did.
 */
#include "combat/SparringTest.hpp"

#include <numeric>

namespace Deepcall::Testing {
namespace {

using testing::AllOf, testing::AnyOf, testing::AnyOfArray, testing::Each, testing::Ge, testing::Gt, testing::IsEmpty,
    testing::Le, testing::Matcher, testing::SizeIs, testing::TestParamInfo, testing::ValuesIn,
    testing::WithParamInterface;

enum class By { Hero, Monster };

/// What a skill does to an opponent that stands `distance` ahead and is the caster's target.
struct Row {
    Skill skill;
    // Decides the sides as well as the caster: with Hero the leader is the friend and a monster
    // the target, with Monster it is the other way round.
    By by;
    float seconds; ///< Until the cast, and whatever it released, is gone.
    // Measured from centre to centre, since creatures are placed by their centres.
    float distance;
    // Equal bounds ask for an exact count; RaijinShot must land 15 blows, while IceStorm may land
    // anything from 6 to 40.
    int leastBlows;
    int mostBlows;
    std::vector<int> damages; ///< Every blow is about one of these; any damage when empty.
};

using enum Master::Skill::Type;

// clang-format off
const std::vector<Row> Rows{
    {Kaitengiri,            By::Hero,    0.75f,  1,    1,  1,  {220}},
    {DaiKaitengiri,         By::Hero,    1.35f,  1,    3,  3,  {220, 250, 400}},
    {Iaigiri,               By::Hero,    0.5f,   1.5f, 3,  3,  {200}},
    {Haganzan,              By::Monster, 1.5f,   1.2f, 1,  1,  {200}},
    {WeaponFlash,           By::Hero,    0.4f,   2.5f, 1,  1,  {500}},
    {WeaponThrow,           By::Hero,    1.5f,   3.5f, 1,  1,  {}},
    {MyououRush,            By::Hero,    3.5f,   1.5f, 15, 30, {60}},
    {Daichizan,             By::Monster, 1,      4.5f, 1,  1,  {140}},
    {GroundShock,           By::Monster, 0.2f,   1.5f, 1,  1,  {150}},
    {FireBall,              By::Hero,    1.2f,   4,    1,  1,  {150}},
    {GroundCrack,           By::Monster, 2,      1.5f, 1,  1,  {180}},
    {IceBite,               By::Hero,    1,      4.5f, 1,  1,  {120}},
    {PeirugiBom,            By::Monster, 12,     0.5f, 0,  1,  {180}},
    {SpiderNet,             By::Monster, 12.05f, 4,    1,  1,  {180}},
    {GrimReaperScythe,      By::Monster, 2.4f,   0.9f, 1,  1,  {300}},
    {GrimReaperScytheRound, By::Monster, 3,      2,    1,  1,  {120}},
    {ArrowShoot,            By::Monster, 0.9f,   6,    1,  1,  {100}},
    {ArrowShootLong,        By::Hero,    0.9f,   7,    1,  1,  {100}},
    {PowerShot,             By::Hero,    1.05f,  6,    1,  1,  {400}},
    {DoubleShot,            By::Hero,    1.25f,  6,    2,  2,  {500}},
    {TripleShot,            By::Hero,    1.35f,  6,    3,  3,  {550}},
    {PoisonShot,            By::Hero,    1.05f,  6,    1,  1,  {150}},
    {GreaterPoisonShot,     By::Hero,    1.05f,  6,    1,  1,  {150}},
    {LightningShot,         By::Hero,    1.05f,  6,    1,  1,  {250}},
    {RaijinShot,            By::Hero,    6,      4,    15, 15, {200}},
    {SummonFlame,           By::Hero,    3,      4.9f, 4,  20, {60}},
    {IceStorm,              By::Hero,    4,      4.9f, 6,  40, {121}},
    {Explosion,             By::Hero,    2.2f,   4.9f, 1,  1,  {450}},
    {Meteor,                By::Hero,    40,     5.9f, 0,  150, {300, 120}},
    {Tornado,               By::Hero,    6,      5.9f, 10, 10, {130}},
    {AirElemental,          By::Hero,    5,      5.9f, 25, 42, {105}},
    {PhoenixWind,           By::Monster, 5.55f,  5,    5,  5,  {150}},
    {ChaingLightning,       By::Hero,    3,      4,    1,  1,  {}},
    {Heal,                  By::Hero,    0,      1,    0,  0,  {}},
    {GreaterHeal,           By::Hero,    0,      1,    0,  0,  {}},
    {Cure,                  By::Hero,    0,      1,    0,  0,  {}},
    {GreaterCure,           By::Hero,    0,      1,    0,  0,  {}},
    {Guard,                 By::Hero,    0,      1,    0,  0,  {}},
    {Aegis,                 By::Hero,    0,      1,    0,  0,  {}},
    {Cry,                   By::Hero,    1,      1,    0,  0,  {}},
    {Fury,                  By::Hero,    1,      1,    0,  0,  {}},
    {Refrect,               By::Hero,    0,      1,    0,  0,  {}},
};
// clang-format on

/// The arrow needs an archer's cells, and where the cleave falls depends on the caster's height.
Enemy::Type casterOf(Skill skill) {
    if (skill == ArrowShoot)
        return Enemy::Type::OrcArcher;
    return skill == Haganzan ? Enemy::Type::BlackKnight : Enemy::Type::GrimReaper;
}

class EverySkill : public SparringTest, public WithParamInterface<Row> {
protected:
    // Seconds by which a cast may outlast its row. For a row of 0 seconds this is all the time the
    // cast has to finish.
    static constexpr float Slack = 0.06f;

    /// Casts with a friend on the target's own spot and a second opponent far behind.
    void castTowards(Direction direction) {
        const Row& row = GetParam();
        const Vec2 ahead = Middle + Facing{direction}.Ahead(row.distance);
        // A negative distance lies against the facing, so this creature stands five units behind
        // the caster.
        const Vec2 behind = Middle + Facing{direction}.Ahead(-5);
        if (row.by == By::Hero) {
            Hero& hero = AddHero(Middle);
            // Arm ends in makeDummy, which turns the hero right and clears its lock, so it has to
            // run before the facing and the target are set below.
            Arm(hero, WeaponType::Longsword);
            mCaster = &hero;
            mFriend = &Leader();
            mTarget = &AddEnemy(ahead);
            mFarAway = &AddEnemy(behind);
        } else {
            mCaster = &AddEnemy(Middle, casterOf(row.skill));
            mFriend = &AddEnemy(ahead);
            mTarget = &Leader();
            mFarAway = &AddHero(behind);
        }
        // The leader still stands at Middle, on top of the caster, and must be moved. For the
        // other of the two this repeats the place it was added at.
        Place(*mFriend, ahead);
        Place(*mTarget, ahead);
        // Adding a creature leaves it facing right with no target, so both are set last, just
        // before the cast reads them.
        mCaster->ChangeDirection(direction);
        mCaster->SetLockedTarget(mTarget);
        Cast(row.skill, *mCaster);
    }

    // A cast is over when none is running, nothing hangs below the runner's object and no hit box
    // is left in the scene. Visual effects are not counted here; the tests look at them
    // separately.
    static bool isOver() {
        return Runner().GetCastCount() == 0 && Runner().Object().ChildCount() == 0 && LiveHitBoxes() == 0;
    }

    // Filled in again by each cast, because entering the floor takes away every creature but the
    // leader.
    Ref<Creature> mCaster;
    Ref<Creature> mTarget;
    Ref<Creature> mFriend;
    Ref<Creature> mFarAway;
};

TEST_P(EverySkill, StrikesItsTargetInEachFacingAndLeavesNothingBehind) {
    const Row& row = GetParam();
    for (const Direction direction : Directions) {
        SCOPED_TRACE(static_cast<int>(direction));
        castTowards(direction);
        Wait(row.seconds * 0.6f);
        // Keeps the row's time from being set too long. For Kaitengiri, at 0.75 s, the cast must
        // still run after 0.45 s and be gone by 0.81 s, slack included.
        EXPECT_FALSE(isOver());
        Wait(row.seconds * 0.4f + Slack);
        EXPECT_TRUE(isOver());

        const std::vector<int> blows = TakeBlows();
        EXPECT_THAT(blows, SizeIs(AllOf(Ge(row.leastBlows), Le(row.mostBlows))));
        std::vector<Matcher<int>> allowed;
        // Each listed damage allows two overlapping ranges. For 220 these are 220 to 242 and, with
        // the bonus of 4 added first, 224 to 246.
        std::ranges::transform(row.damages, std::back_inserter(allowed), [](int damage) -> Matcher<int> {
            constexpr int ParticleBonus = 4;
            return AnyOf(About(damage), About(damage + ParticleBonus));
        });
        // With no damages listed a blow needs only to be above 0, so a miss still fails. An empty
        // list of blows passes, which leaves the count above as the check for rows without blows.
        EXPECT_THAT(blows, Each(allowed.empty() ? Matcher<int>(Gt(0)) : AnyOfArray(allowed)));
        if (row.mostBlows > 0) {
            // The numbers shown must add up to the target's loss. A blow on the friend at the same
            // spot would raise the sum but not that loss.
            EXPECT_EQ(Lost(*mTarget), std::accumulate(blows.begin(), blows.end(), 0));
            EXPECT_EQ(Lost(*mFriend) + Lost(*mFarAway) + Lost(*mCaster), 0);
        }
        // Effects may linger after the cast itself has ended, here for up to three more seconds.
        EXPECT_TRUE(WaitUntil([] { return Director().pEffects->Object().ChildCount() == 0; }, 3));
        Enter();
    }
}

TEST_P(EverySkill, EndsOnTimeAndStrikesNoMoreOnceItsCasterIsGone) {
    // A share of 0 removes the caster right after the cast was started, before any of the row's
    // time is waited for.
    for (const float share : {0.0f, 0.2f}) {
        castTowards(Direction::Left);
        Wait(GetParam().seconds * share);
        // Heroes and monsters are kept in different lists, so the component found on the caster
        // decides which list has to drop it.
        if (Hero* hero = mCaster->Object().Get<Hero>())
            Director().pParty->Remove(hero);
        else
            Director().pEnemies->Remove(mCaster->Object().Get<Enemy>());
        Step();
        // Discards the blows up to and including the frame after the removal, so that only later
        // ones count against the skill.
        TakeBlows();
        Wait(GetParam().seconds * (1 - share) + Slack);
        EXPECT_TRUE(isOver());
        EXPECT_THAT(TakeBlows(), IsEmpty());
        Enter();
    }
}

TEST_P(EverySkill, DoesNotOutliveAChangeOfMap) {
    for (const float share : {0.05f, 0.5f}) {
        castTowards(Direction::Up);
        Wait(GetParam().seconds * share);
        Enter();
        EXPECT_TRUE(isOver());
        // WaitUntil is used to prove an absence: for two seconds no cast, hit box or effect may
        // turn up again on the new map.
        EXPECT_FALSE(WaitUntil([] { return !isOver() || Director().pEffects->Object().ChildCount() > 0; }, 2));
    }
}

// The skill's name becomes the test's name. GoogleTest wants these unique, so a skill can have
// only one row.
INSTANTIATE_TEST_SUITE_P(Combat, EverySkill, ValuesIn(Rows), [](const TestParamInfo<Row>& row) {
    return std::string(Master::Skill::Names[row.param.skill]);
});

} // namespace
} // namespace Deepcall::Testing
