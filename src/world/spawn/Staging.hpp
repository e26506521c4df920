#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Callback.hpp"
#include "engine/base/Math.hpp"

namespace Deepcall {

/// What a quake heralds. Its length and the glow on the ground hint at it, but never tell for sure.
enum class Omen { RareFake, Rare, SpecialFake, Special };

/// Shakes the ground for 5, 10 or 18 seconds, paused or not, and then runs `end_`. A change of map cuts it short.
void StageEncounter(Omen omen_, Vec2 pos_, Action end_);

} // namespace Deepcall
