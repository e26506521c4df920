#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The panel that describes a placed item.
class CanvasLockdownDetail : public Component {
public:
    void ToUpPosition();
    void ToDownPosition();
};

} // namespace Deepcall
