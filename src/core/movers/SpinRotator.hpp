#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Deepcall {

/// Spins its object. The world is flat, so a turn about x or y shows as the object growing thin and flipping over.
class SpinRotator : public Component {
public:
    // Degrees a second.
    float rotate_x = 0;
    float rotate_y = 0;
    float rotate_z = 0;

    void Start() override;
    void Update() override;

private:
    Vec2 mFullScale{1, 1};
    Vec2 mTilt{};
};

} // namespace Deepcall
