#include "engine/render/Light.hpp"

#include "engine/scene/Registry.hpp"

namespace Engine {
namespace {

struct AmbientLight {
    Color color;
};

/// The last glimmer carries a little past the range, so that the pool of light has no rim.
constexpr float ReachPerRange = 1.55f;

} // namespace

float Light::Reach() const {
    return pRange * ReachPerRange;
}

float Light::BrightnessAt(float distance) const {
    if (distance >= Reach())
        return 0;
    const float fade = 1 - distance * distance / (Reach() * Reach());
    const float height = std::max(std::abs(pHeight), 0.1f);
    const float spread = height * height / (height * height + distance * distance);
    // Saturates softly, as film does: a strong light fills its range more evenly instead of burning out.
    return (1 - std::exp(-pIntensity * spread)) * fade * fade;
}

void Light::OnEnable() {
    Registry<Light>::Add(*this);
}

void Light::OnDisable() {
    Registry<Light>::Remove(*this);
}

Color Lighting::Ambient() {
    return PerGame<AmbientLight>().color;
}

void Lighting::SetAmbient(Color color) {
    PerGame<AmbientLight>().color = color;
}

} // namespace Engine
