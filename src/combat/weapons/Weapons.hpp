#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The weapon swings that are running.
class Weapons : public Component {
public:
    void Clear();
};

} // namespace Deepcall
