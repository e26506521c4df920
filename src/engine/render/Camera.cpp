/*
 * Converts between screen pixels and world units, with the screen's middle on the object's
 * position and neither axis flipped. Main takes the registry's first camera, so one counts only
 * between OnEnable and OnDisable.
 */
#include "engine/render/Camera.hpp"

#include "engine/base/Screen.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Registry.hpp"

namespace Engine {

Camera* Camera::Main() {
    return Registry<Camera>::First();
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return Object().Position() + (screen - Screen::Size / 2.0f) / Screen::PixelsPerUnit;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return (world - Object().Position()) * Screen::PixelsPerUnit + Screen::Size / 2.0f;
}

Rect Camera::View() const {
    return {ScreenToWorld({}), ScreenToWorld(Screen::Size)};
}

void Camera::OnEnable() {
    Registry<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Registry<Camera>::Remove(*this);
}

} // namespace Engine
