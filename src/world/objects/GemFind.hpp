#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"

namespace Deepcall {

/// Gives the player a gem, and shows it at that world point.
void FindGem(Vec2 pos_);
/// Likewise with that chance, 0 to 1, raised by the leader's dragon power.
void TryFindGem(Vec2 pos_, float chance_);

} // namespace Deepcall
