#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The floating numbers.
class Damages : public Component {
public:
    void Clear();
};

} // namespace Deepcall
