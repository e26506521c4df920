#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Deepcall {

/// Shakes its object, which is back at rest afterwards even when shakes overlap or are cut short.
class PositionShake : public Component {
public:
    void Shake(float duration_, float magnitude_);

    void Awake() override;

private:
    Vec2 mRestPos{};
};

} // namespace Deepcall
