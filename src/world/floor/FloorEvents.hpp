#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// What happens on entering a floor.
class FloorEvents : public Component {
public:
    void Init();
};

} // namespace Deepcall
