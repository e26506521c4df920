/*
 * Turns a level and a job into experience needs, maximum HP and MP, base attack and defence, known
 * skills and a hiring price. The numeric methods keep no state and walk the level steps anew on
 * each call, taking rates from the curves below and start values from the job columns or a
 * constant.
 */
#include "masterdata/Hero.hpp"

#include "masterdata/Growth.hpp"

#include <algorithm>

namespace Master::Hero {
namespace {

/// Growth all but stops after this level step.
constexpr int LastFastStep = 100;
// Ends the first band of ExpCurve and also the flat extra of 1 in CalcNextExp, so a change moves
// both.
constexpr int LastEarlyExpStep = 20;
constexpr double BasePrice = 15;

// clang-format off
constexpr GrowthCurve ExpCurve{{LastEarlyExpStep, 1.1f}, {LastFastStep, 1.08f}, {EveryLaterStep, 1.01f}};
constexpr GrowthCurve HpCurve{{LastFastStep, 1.05f}, {EveryLaterStep, 1.0002f}};
constexpr GrowthCurve MpCurve{
    {24, 1.05f}, {49, 1.03f}, {69, 1.01f}, {99, 1.005f}, {119, 1.002f}, {149, 1.001f}, {199, 1.0005f}, {299, 1.0001f},
    {EveryLaterStep, 1.00001f}};
// RateAt has no end check, so bands must ascend and the last must be EveryLaterStep. Step 9 leads
// to level 10, so the 1.1 rate first counts at level 11.
constexpr GrowthCurve PriceCurve{
    {9, 1.05f}, {49, 1.1f}, {59, 1.06f}, {69, 1.04f}, {79, 1.03f}, {89, 1.02f}, {99, 1.01f}, {149, 1.005f},
    {EveryLaterStep, 1.002f}};
// clang-format on

float gainedByLevel(int level, float perLevel, float lateDivisor) {
    // For a Fighter's attack at level 102, 100 steps of 0.6 and one of 0.6 / 6 give about 60.1.
    return Summed(0, level, {{LastFastStep, perLevel}, {EveryLaterStep, perLevel / lateDivisor}});
}

} // namespace

bool HasSkill(Job job_, Skill::Type skill_, int level_) {
    return std::ranges::any_of(Skills[job_],
                               [&](const SkillRow& row) { return row.skill == skill_ && row.level <= level_; });
}

std::int64_t CalcNextExp(int current_level_) {
    if (current_level_ < 0)
        return 0;
    double need = 3;
    double increase = 1;
    for (int step = 1; step <= current_level_; ++step) {
        // Added before it grows: increases of 1, 2.1 and 3.31 turn the initial 3 into 4, 6.1 and
        // 9.41, so levels 1 to 3 need 4, 6 and 9.
        need += increase;
        increase *= static_cast<double>(RateAt(ExpCurve, step));
        if (step <= LastEarlyExpStep)
            increase += 1;
    }
    return static_cast<std::int64_t>(need);
}

int CalcMaxHP(int level_, Job job_) {
    return static_cast<int>(Compounded(InitialHP[job_], level_, HpCurve));
}

int CalcMaxMP(int level_, Job job_) {
    // Only the final result is truncated, so fractions carry over between levels. As a float, 1.05
    // is slightly too small: a Witch's 20 becomes 20.999999 at level 2 and yields 20.
    return static_cast<int>(Compounded(InitialMP[job_], level_, MpCurve));
}

float CalcAttackBase(int level_, Job job_) {
    return gainedByLevel(level_, InitialAttackBase[job_], 6);
}

float CalcDefenceBase(int level_, Job job_) {
    return gainedByLevel(level_, InitialDefenceBase[job_], 10);
}

std::int64_t CalcEmployGold(int level_, Job) {
    auto price = static_cast<std::int64_t>(Compounded(BasePrice, level_, PriceCurve));
    // Rounds down more coarsely as the price grows, keeping at least three leading digits: 123456
    // becomes 123450, 123400, then 123000. Prices up to 1000 stay exact.
    for (const std::int64_t unit : {10, 100, 1000}) {
        if (price > unit * 100)
            price -= price % unit;
    }
    return price;
}

} // namespace Master::Hero
