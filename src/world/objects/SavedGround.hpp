#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"

namespace Deepcall {

/// For the start, once its map is laid out: what the save held on the ground is the player's again, thrown about
/// `about_`, but for what its source makes anew, whose saved copy goes so that no start adds to the save.
void ReturnSavedGround(Vec2 about_);

} // namespace Deepcall
