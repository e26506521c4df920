#include "engine/tween/Ease.hpp"

#include "engine/base/Math.hpp"

namespace Engine {

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    constexpr float Overshoot = 1.70158f;
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - rest * rest * rest * rest * rest;
    case Ease::InExpo: return std::exp2(-10 * rest);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::OutBack: return 1 - rest * rest * ((Overshoot + 1) * rest - Overshoot);
    }
    return t;
}

} // namespace Engine
