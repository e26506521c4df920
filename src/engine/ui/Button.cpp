/*
 * Turns pointer events into button actions by counting presses, so that several fingers act as
 * one: the first down and the last up are reported. The look is worked out from the present state
 * whenever it is asked for.
 */
#include "engine/ui/Button.hpp"

namespace Engine {
namespace {

constexpr Color PressedTint{0.75f, 0.75f, 0.75f, 1};
constexpr Color DisabledTint{0.5f, 0.5f, 0.5f, 1};
/// Dims the caption of a button that has a sprite for being disabled.
constexpr Color DisabledCaptionTint{0.7f, 0.7f, 0.7f, 1};

} // namespace

const Sprite* Button::LookSprite() const {
    // Being disabled outranks being pressed, even with a finger still down.
    if (!pInteractable)
        return pDisabledSprite;
    return IsPressed() ? pPressedSprite : nullptr;
}

Color Button::LookTint() const {
    if (!pInteractable)
        return pDisabledSprite ? DisabledCaptionTint : DisabledTint;
    return IsPressed() && !pPressedSprite ? PressedTint : Colors::White;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    mMayClick = pInteractable;
    if (pInteractable && ++mPresses == 1)
        Call(pOnDown);
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    // Asks the count and not `pInteractable`, so a button disabled during a press still reports
    // its release, while the release of an ignored press cannot take the count below 0.
    if (mPresses > 0 && --mPresses == 0)
        Call(pOnUp);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    // The permission is used up before the action runs, so it allows one click at most.
    if (std::exchange(mMayClick, false) && pInteractable)
        Call(pOnClick);
}

} // namespace Engine
