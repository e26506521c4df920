#include "masterdata/Enemy.hpp"

#include "masterdata/Chaos.hpp"
#include "masterdata/Growth.hpp"

namespace Master::Enemy {
namespace {

/// Met above level 1, a monster of the fixed floors starts between `floor` and `floor + spread`, by how its own value
/// compares with that of its rank's strongest monster. Every monster gains `perLevel` with each level.
struct Scale {
    float spread;
    float floor;
    float perLevel;
};

struct Rank {
    Type reference;
    Scale hp;
    Scale attack;
    Scale exp;
};

// clang-format off
//                     reference          HP                 attack            experience
constexpr Rank Normal {Type::BlackKnight, {2000, 2000, 100}, { 70, 180, 3},    { 200,  300, 10}};
constexpr Rank Boss   {Type::FreshWall,   {2000, 4000, 150}, { 70, 280, 5.4f}, { 560,  840, 28}};
constexpr Rank Special{Type::Titan,       {4000, 6000, 250}, {230, 520, 9},    {1400, 2100, 70}};
// clang-format on

constexpr GrowthCurve DefenceCurve{{20, 0.5f}, {40, 0.3f}, {80, 0.2f}, {EveryLaterStep, 0.1f}};

const Rank& rankOf(Type type) {
    if (Chaos::IsChaosLoadBossEnemy(type) || Chaos::IsChaosBossEnemy(type))
        return Boss;
    return Chaos::IsChaosLoadSpecialEnemy(type) || Chaos::IsChaosSpecialEnemy(type) ? Special : Normal;
}

bool livesOnFixedFloors(Type type) {
    return Chaos::IsChaosLoadNormalEnemy(type) || Chaos::IsChaosLoadBossEnemy(type) ||
           Chaos::IsChaosLoadSpecialEnemy(type);
}

template <class T>
int grown(const PerKind<T>& column, Scale Rank::*which, int level, Type type) {
    const Rank& rank = rankOf(type);
    const Scale& scale = rank.*which;
    auto value = static_cast<double>(column[type]);
    if (livesOnFixedFloors(type))
        value =
            scale.spread / static_cast<float>(column[rank.reference]) * static_cast<float>(column[type]) + scale.floor;
    for (int step = 1; step < level; ++step)
        value += static_cast<double>(scale.perLevel);
    return static_cast<int>(value);
}

} // namespace

int CalcMaxHP(int level_, Type type_) {
    return level_ == 1 ? static_cast<int>(Hp[type_]) : grown(Hp, &Rank::hp, level_, type_);
}

float CalcAttackBase(int level_, Type type_) {
    return static_cast<float>(level_ <= 1 ? Atk[type_] : grown(Atk, &Rank::attack, level_, type_));
}

float CalcDefenceBase(int level_, Type type_) {
    return Summed(static_cast<float>(Def[type_]), level_, DefenceCurve);
}

std::int64_t CalcExp(int level_, Type type_) {
    return level_ <= 1 ? Exps[type_] : grown(Exps, &Rank::exp, level_, type_);
}

} // namespace Master::Enemy
