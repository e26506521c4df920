#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/Component.hpp"

namespace Deepcall {

/// The circle that flames are summoned from: it turns once and is gone after three seconds.
class SummonFlameCircle : public Component {
public:
    static constexpr float Life = 3;

    void Start() override;
};

} // namespace Deepcall
