#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/Component.hpp"

namespace Deepcall {

/// Ends a one-shot effect.
class EffectAutoDestroy : public Component {
public:
    explicit EffectAutoDestroy(float time_ = -1) : pTime(time_) {}

    /// Seconds. Negative: until the particle systems on and under the object have run out.
    float pTime;

    void Start() override;
};

} // namespace Deepcall
