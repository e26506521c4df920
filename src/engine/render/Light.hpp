#pragma once

#include "engine/base/Color.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

/// A point light that hangs over the ground at its object's position.
class Light : public Component {
public:
    Color pColor;
    /// About 1 for a candle, 3 to light its middle fully; more spreads further out.
    float pIntensity = 1;
    /// In world units.
    float pRange = 4;
    /// Above the ground, in world units. A higher light spreads more evenly.
    float pHeight = 2;

    /// How much of its colour reaches the ground that far from its foot, 0 to 1.
    float BrightnessAt(float distance) const;
    /// The distance from which `BrightnessAt` is 0.
    float Reach() const;

    void OnEnable() override;
    void OnDisable() override;
};

namespace Lighting {

/// Renderers on this sorting layer and above shine by themselves: they are drawn after the light is applied.
inline constexpr int FirstUnlitLayer = 100;

/// White at first.
Color Ambient();
void SetAmbient(Color color);

} // namespace Lighting
} // namespace Engine
