#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The grass that lies under the home map and reaches past its edges as far as the camera can see. It starts hidden.
GameObject& BuildFieldGrass();

} // namespace Deepcall
