#pragma once

#include "engine/tween/Tween.hpp"
#include "ui/kit/Controls.hpp"

namespace Deepcall {

class LongPressScroll;

/// Tells a short press from a held one, and repeats its held event for as long as it is held.
class LongPressButton : public Component, public PressHandler {
public:
    Action onLongPress;
    Action onShortPress;
    float intervalAction = 0.1f;
    /// A press counts as held after this; its first event comes `intervalAction` later.
    float intervalInit = 0.2f;
    bool callEventFirstPress = false;
    /// The scroll view that ends this button's press.
    Ref<LongPressScroll> scroll;

    bool isPressed() const { return mIsPressed; }
    void EndPress();

    void Update() override;
    void OnDisable() override { EndPress(); }
    void OnPointerDown(const PointerEvent& event_) override;
    void OnPointerUp(const PointerEvent& event_) override;

private:
    double nextTime = 0;
    Vec2 prepos;
    bool mIsPressed = false;
    Tween mDelayedPress;
};

} // namespace Deepcall
