#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"

namespace Deepcall {

/// Gives the player a gem with that chance, 0 to 1, raised by the leader's dragon power.
void TryFindGem(Vec2 pos_, float chance_);

} // namespace Deepcall
