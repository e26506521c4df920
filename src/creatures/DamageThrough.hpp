#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Random.hpp"

namespace Deepcall {

/// What a defence lets through of an attack: at least a scratch of 1 or 2.
inline int DamageThrough(double attack_, double defence_) {
    const auto damage = static_cast<int>(attack_ - defence_);
    return damage > 0 ? damage : Random::Range(1, 3);
}

} // namespace Deepcall
