#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The gauges under creatures.
class Gages : public Component {};

} // namespace Deepcall
