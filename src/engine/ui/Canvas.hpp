#pragma once

#include "engine/base/Color.hpp"
#include "engine/scene/Component.hpp"

#include <string>

namespace Engine {

class Painter;

/// The root of a layer of the interface. Canvases are drawn from the lowest order up, their objects parents first
/// and in child order, and are touched in the opposite order. A canvas inside another is sorted on its own.
class Canvas final : public Component {
public:
    /// A new object with a canvas whose rectangle is the screen, its pivot in the middle.
    static Canvas& Create(std::string name, int order, GameObject* parent = nullptr);
    /// The running canvases, back to front.
    static std::vector<Canvas*> Sorted();

    int pOrder = 0;

    void Draw(const Painter& painter) const;
    /// Its frontmost object that catches a touch at that point, or none.
    GameObject* HitTest(Vec2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

/// Tints or fades everything on and under its object, and can let touches pass through it.
class CanvasGroup final : public Component {
public:
    Color pColor;
    bool pBlocksTouches = true;
};

/// Cuts drawing and touching of everything under its object to that object's rectangle.
class Clip final : public Component {};

} // namespace Engine
