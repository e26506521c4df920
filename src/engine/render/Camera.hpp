#pragma once

#include "engine/base/Color.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

/// Shows the world round its object's position, `Screen::PixelsPerUnit` pixels to the unit.
class Camera : public Component {
public:
    /// The running camera, or none.
    static Camera* Main();

    Color pBackground = Colors::Black;

    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    /// The part of the world that is on screen.
    Rect View() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
