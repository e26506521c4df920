#pragma once

#include "core/Prelude.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// Keeps its object upright on the screen, however its parent turns.
class BillBoard : public Component {
public:
    void Update() override {
        if (const Camera* camera = Camera::Main())
            Object().SetRotation(camera->Object().Rotation());
    }
};

} // namespace Deepcall
