/*
 * Lets a finger slide between pad buttons: a button is down while the group is pressed and a
 * pointer is inside it, whichever came first.
 */
#include "ui/widgets/SlidablePad.hpp"

namespace Deepcall {

void PadButton::Start() {
    image = Object().Get<Image>();
    notPressedSprite = image->pSprite;
}

void PadButton::OnGroupPointerDown() {
    isPointerDown = true;
    UpdateState();
}

void PadButton::OnGroupPointerUp() {
    isPointerDown = false;
    UpdateState();
}

void PadButton::OnPointerEnter(const PointerEvent&) {
    ++mPointersIn;
    UpdateState();
}

void PadButton::OnPointerExit(const PointerEvent&) {
    // Held at zero, so an exit without a matching enter cannot cancel out the next enter.
    mPointersIn = std::max(mPointersIn - 1, 0);
    UpdateState();
}

void PadButton::UpdateState() {
    const bool down = isPointerDown && mPointersIn > 0;
    if (image)
        image->pSprite = down ? pressedSprite : notPressedSprite;
    // Fires only on a change, so repeated updates in the same state stay silent.
    if (std::exchange(mIsButtonDown, down) != down)
        Call(down ? onButtonDown : onButtonUp);
}

} // namespace Deepcall
