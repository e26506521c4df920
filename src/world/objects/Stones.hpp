#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The stones that can be mined.
class Stones : public Component {
public:
    void Clear();
};

} // namespace Deepcall
