#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The lights that belong to the map.
class TileLights : public Component {
public:
    void Clear();
};

} // namespace Deepcall
