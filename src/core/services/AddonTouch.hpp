#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"

namespace Deepcall {

/// Offers a new touch to the items placed on the home map, and answers whether one of them took it.
bool checkAddonTouch(Vec2 screen_pos_, Vec2 world_pos_);

} // namespace Deepcall
