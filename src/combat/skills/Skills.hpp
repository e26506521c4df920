#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The skill casts that are running.
class Skills : public Component {
public:
    void Clear();
};

} // namespace Deepcall
