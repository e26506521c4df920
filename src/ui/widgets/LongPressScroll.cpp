/*
 * Tracks whether a drag is running, which LongPressButton reads on release, and ends the press of
 * the button left in pressedButton when the drag stops.
 */
#include "ui/widgets/LongPressScroll.hpp"

namespace Deepcall {

void LongPressScroll::Start() {
    for (LongPressButton* button : Object().GetAllInChildren<LongPressButton>()) {
        if (button->IsRunning())
            button->scroll = this;
    }
}

void LongPressScroll::OnBeginDrag(const PointerEvent& event_) {
    ScrollView::OnBeginDrag(event_);
    isDrag = true;
}

void LongPressScroll::OnEndDrag(const PointerEvent& event_) {
    ScrollView::OnEndDrag(event_);
    isDrag = false;
    // Emptied as it is read, so a later drag does not end the same press again.
    if (LongPressButton* button = std::exchange(pressedButton, {}))
        button->EndPress();
}

} // namespace Deepcall
