#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Random.hpp"

namespace Deepcall {

/// Whether a real draw from 0 to 100 falls below the percentage.
inline bool RollsUnder(float percent_) {
    return Random::Range(0.0f, 100.0f) < percent_;
}

/// Whether a whole draw from 0 to 99 falls below the percentage.
inline bool RollsWholeUnder(int percent_) {
    return Random::Range(0, 100) < percent_;
}

/// What a defence lets through of an attack: at least a scratch of 1 or 2.
inline int DamageThrough(double attack_, double defence_) {
    const auto damage = static_cast<int>(attack_ - defence_);
    return damage > 0 ? damage : Random::Range(1, 3);
}

} // namespace Deepcall
