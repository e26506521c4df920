/*
 * Turns linear progress into eased progress with one formula per curve.
 */
#include "engine/tween/Ease.hpp"

#include "engine/base/Math.hpp"

namespace Engine {

float Eased(Ease ease, float t) {
    // The exponential curves miss their ends: at 0 `InExpo` would give 2^-10, about 0.001.
    // Answering here keeps both ends exact and clamps progress outside them.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - rest * rest * rest * rest * rest;
    case Ease::InExpo: return std::exp2(-10 * rest);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    }
    return t;
}

} // namespace Engine
