#pragma once

#include "core/Prelude.hpp"

namespace Deepcall {

class GameItem;
class Hero;

/// Lets one unit of a usable resource take effect, and answers whether that spends it.
bool ApplyResource(const GameItem& item_, Hero& leader_);

} // namespace Deepcall
