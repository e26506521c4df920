#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The items that lie on the ground.
class Drops : public Component {
public:
    void Clear();
};

} // namespace Deepcall
