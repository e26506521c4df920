/*
 * Pins the growth formulas of heroes and monsters, and the costs of teleporting, to known results.
 * Most tests walk a short list of levels with the value expected at each, chosen around the points
 * where a curve changes pace. Floating-point results are compared exactly, so even a change in the
 * order of the arithmetic can make a test fail.
 */
#include "masterdata/Enemy.hpp"
#include "masterdata/Hero.hpp"
#include "masterdata/Master.hpp"

#include <gtest/gtest.h>

namespace Master {
namespace {

using enum Hero::Job;
using enum Enemy::Type;

// Each pair is a level and the value expected there; T must be named, since a braced list cannot
// tell it.
template <class T>
using ByLevel = std::initializer_list<std::pair<int, T>>;

TEST(HeroGrowth, ExperienceChangesPaceAfterLevelTwenty) {
    // The levels below 1 have results too: -1 gives 0 and 0 gives 3.
    for (auto [level, exp] : ByLevel<int>{{-1, 0}, {0, 3}, {1, 4}, {4, 14}, {11, 96}, {20, 433}, {21, 497}, {50, 7683}})
        EXPECT_EQ(Hero::CalcNextExp(level), exp) << "level " << level;
}

TEST(HeroGrowth, PointsCompoundSinglePrecisionFactors) {
    // Growth all but stops after level 101: 102 still has 3156 points and 150 only 3187, while the
    // single step from 100 to 101 adds 151.
    for (auto [level, hp] :
         ByLevel<int>{{1, 24}, {2, 25}, {50, 262}, {100, 3005}, {101, 3156}, {102, 3156}, {150, 3187}})
        EXPECT_EQ(Hero::CalcMaxHP(level, Fighter), hp) << "level " << level;
    // 20 x 1.05f is just below 21.
    for (auto [level, mp] : ByLevel<int>{{1, 20}, {2, 20}, {10, 31}, {25, 64}, {26, 66}, {50, 135}, {100, 191}})
        EXPECT_EQ(Hero::CalcMaxMP(level, Witch), mp) << "level " << level;
}

TEST(HeroGrowth, AttackAndDefenceAddUpInSinglePrecision) {
    EXPECT_EQ(Hero::CalcAttackBase(1, Fighter), 0);
    // Level 10 is nine additions of 0.6 to zero, and the rounding of each stays in the sum. One
    // multiplication would not give these digits. After level 101 the step shrinks to 0.1.
    EXPECT_EQ(Hero::CalcAttackBase(10, Fighter), 5.399999618530273f);
    EXPECT_EQ(Hero::CalcAttackBase(101, Fighter), 59.999942779541016f);
    EXPECT_EQ(Hero::CalcAttackBase(102, Fighter), 60.09994125366211f);
    EXPECT_EQ(Hero::CalcDefenceBase(10, Witch), 2.6999998092651367f);
    EXPECT_EQ(Hero::CalcDefenceBase(102, Witch), 30.029972076416016f);
}

TEST(HeroGrowth, HighPricesAreCutToRoundSums) {
    // The sum 957 keeps its last digit, while the listed sums above 1000 end in 0.
    for (auto [level, gold] : ByLevel<int>{{1, 15},
                                           {2, 15},
                                           {11, 25},
                                           {49, 957},
                                           {50, 1050},
                                           {51, 1110},
                                           {60, 1880},
                                           {70, 2790},
                                           {80, 3750},
                                           {90, 4570},
                                           {100, 5050},
                                           {151, 6490},
                                           {200, 7160}})
        EXPECT_EQ(Hero::CalcEmployGold(level, Archer), gold) << "level " << level;
    // For larger sums the cut is coarser, to hundreds here and to thousands at level 2000, so the
    // remainder is checked and not the price.
    EXPECT_EQ(Hero::CalcEmployGold(500, Archer) % 100, 0);
    EXPECT_EQ(Hero::CalcEmployGold(2000, Archer) % 1000, 0);
}

TEST(HeroGrowth, ASkillIsKnownFromItsLevelOnAndOnlyByItsJob) {
    // Levels 23 and 24 are the two sides of the threshold. The Witch shows that no level makes up
    // for the wrong job.
    EXPECT_FALSE(Hero::HasSkill(Fighter, Skill::Type::Cry, 23));
    EXPECT_TRUE(Hero::HasSkill(Fighter, Skill::Type::Cry, 24));
    EXPECT_FALSE(Hero::HasSkill(Witch, Skill::Type::Kaitengiri, 200));
}

TEST(EnemyGrowth, MonstersOfTheFixedFloorsAreRescaledAboveLevelOne) {
    EXPECT_EQ(Enemy::CalcMaxHP(1, Slime), 4);
    // Level 0 is rescaled just as level 2 is; of these three, level 1 alone keeps the small value.
    EXPECT_EQ(Enemy::CalcMaxHP(0, Slime), 2002);
    EXPECT_EQ(Enemy::CalcMaxHP(2, Slime), 2102);
    EXPECT_EQ(Enemy::CalcMaxHP(2, BlackKnight), 4100);
    EXPECT_EQ(Enemy::CalcMaxHP(2, FreshWall), 6150);
    EXPECT_EQ(Enemy::CalcMaxHP(2, Titan), 10250);
    // The jump lies between levels 1 and 2, from 15 to 288; the next level adds only 6.
    for (auto [level, attack] : ByLevel<float>{{1, 15}, {2, 288}, {3, 294}, {5, 305}})
        EXPECT_EQ(Enemy::CalcAttackBase(level, Bigpudy), attack) << "level " << level;
    EXPECT_EQ(Enemy::CalcAttackBase(11, Slime), 210);
    EXPECT_EQ(Enemy::CalcExp(1, Titan), 975);
    EXPECT_EQ(Enemy::CalcExp(2, Titan), 3570);
    EXPECT_EQ(Enemy::CalcExp(2, Slime), 310);
    EXPECT_EQ(Enemy::CalcExp(5, Bigpudy), 958);
}

TEST(EnemyGrowth, DeepMonstersGrowFromTheirOwnValues) {
    EXPECT_EQ(Enemy::CalcMaxHP(10, SandReaper), 7300);
    EXPECT_EQ(Enemy::CalcMaxHP(30, Sasquatch), 120250);
    EXPECT_EQ(Enemy::CalcAttackBase(11, Kentauros), 639);
    EXPECT_EQ(Enemy::CalcExp(12, Saccubus), 7770);
}

// Defence rises by 0.5 a level up to 21, then by 0.3 up to 41 and by 0.2 up to 81: level 25 has 10
// + 4 x 0.3 = 11.2.
TEST(EnemyGrowth, DefenceSlowsDown) {
    for (auto [level, defence] : ByLevel<float>{
             {1, 0}, {21, 10}, {25, 11.200000762939453f}, {41, 16.000003814697266f}, {81, 24.00003433227539f}})
        EXPECT_EQ(Enemy::CalcDefenceBase(level, Slime), defence) << "level " << level;
}

TEST(Teleport, StonesAndGemsCountStartedTensOfFloors) {
    EXPECT_EQ(CalcTransGold(11), 330);
    // A started ten counts in full, so floor 10 costs one stone and floor 11 already two.
    EXPECT_EQ(CalcTranstone(10), 1);
    EXPECT_EQ(CalcTranstone(11), 2);
    EXPECT_EQ(CalcTransGems(50), 25);
    EXPECT_EQ((Point{GetTransPointX(50), GetTransPointY(50)}), (Point{59, 96}));
    // Floor 51 has no point of its own and yields a default one.
    EXPECT_EQ((Point{GetTransPointX(51), GetTransPointY(51)}), Point{});
}

} // namespace
} // namespace Master
