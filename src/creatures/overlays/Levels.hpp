#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The level labels under monsters.
class Levels : public Component {};

} // namespace Deepcall
