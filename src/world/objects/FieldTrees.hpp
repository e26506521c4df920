#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The trees of the home map.
class FieldTrees : public Component {
public:
    void Clear();
};

} // namespace Deepcall
