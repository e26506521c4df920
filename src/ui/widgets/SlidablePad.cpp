#include "ui/widgets/SlidablePad.hpp"

namespace Deepcall {

void PadButton::Start() {
    mImage = Object().Get<Image>();
    mNotPressedSprite = mImage->pSprite;
}

void PadButton::OnGroupPointerDown() {
    mIsPointerDown = true;
    updateState();
}

void PadButton::OnGroupPointerUp() {
    mIsPointerDown = false;
    updateState();
}

void PadButton::OnPointerEnter(const PointerEvent&) {
    ++mPointersIn;
    updateState();
}

void PadButton::OnPointerExit(const PointerEvent&) {
    mPointersIn = std::max(mPointersIn - 1, 0);
    updateState();
}

void PadButton::updateState() {
    const bool down = mIsPointerDown && mPointersIn > 0;
    if (mImage)
        mImage->pSprite = down ? pressedSprite : mNotPressedSprite;
    if (std::exchange(mIsButtonDown, down) != down)
        Call(down ? onButtonDown : onButtonUp);
}

} // namespace Deepcall
