#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The chests of the map.
class Treasures : public Component {
public:
    void Clear();
};

} // namespace Deepcall
