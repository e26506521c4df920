#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"
#include "engine/behaviour/BehaviourTree.hpp"
#include "masterdata/Enemy.hpp"

#include <array>

namespace Deepcall {

/// An attack other than the ordinary blow.
struct Special {
    enum class Aim { Anywhere, InLine, Summons };

    BehaviourGraph (*task)() = nullptr;
    float range = 0; ///< Between the two bodies.
    Aim aim = Aim::Anywhere;
    float leastPause = 4; ///< Seconds from its end until it is ready again.
    float mostPause = 8;
};

/// How a kind of monster is built and behaves. Its values and loot are in `Master::Enemy`.
struct EnemyKind {
    enum class Gait { Walks, Hops, Stomps, Quakes, Rooted };
    /// A great monster notices the party from further off, and on every side.
    enum class Stature { Small, Great };

    Master::Enemy::Type kind;
    Stature stature;
    /// Nearly as tall as the picture: heroes are drawn over monsters, so one who stands behind must be kept clear of
    /// the head.
    Vec2 box;
    float sideWidth; ///< Of a long body, while it faces left or right; else 0.
    Gait gait;
    float walkSpeed;
    float attackCoolTime;
    /// Seconds of hesitation before each ordinary blow, in which a beginner can strike first or step back.
    float windUp;
    std::array<Special, 2> specials{};
    int poisonLevel = 1;
    Master::Enemy::Type summons{};
};

extern const Master::Enemy::PerKind<EnemyKind> EnemyKinds;

} // namespace Deepcall
