#pragma once

#include "engine/base/Callback.hpp"
#include "engine/base/Color.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Pointer.hpp"

namespace Engine {

class Image;
struct Sprite;

/// Reacts to touches on the graphics on and under its object. Without sprites for its looks it darkens them.
class Button final : public Component, public PressHandler {
public:
    /// A button that is not interactable still stops touches, but never goes down or clicks.
    bool pInteractable = true;

    Action pOnClick;
    Action pOnDown;
    /// Follows every `pOnDown`, also when the button has been disabled or hidden meanwhile.
    Action pOnUp;

    /// Shown by the image on the same object in place of its own sprite.
    const Sprite* pPressedSprite = nullptr;
    const Sprite* pDisabledSprite = nullptr;

    bool IsPressed() const { return mPresses > 0; }
    /// A press under way clicks no more: what the button stands for has changed under the finger.
    void DropClick() { mMayClick = false; }
    /// The sprite for the present look; none for the image's own.
    const Sprite* LookSprite() const;
    /// The tint of the present look, over the object and everything under it.
    Color LookTint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    int mPresses = 0;
    bool mMayClick = false;
};

} // namespace Engine
