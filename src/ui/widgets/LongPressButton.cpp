/*
 * A timer started on touch turns the press into a held one, and Update then repeats onLongPress.
 * On release, a held press ends or passes to a dragging LongPressScroll, whose OnEndDrag calls
 * EndPress; a press not yet held may count as short.
 */
#include "ui/widgets/LongPressButton.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/scene/Time.hpp"
#include "engine/tween/Tweens.hpp"
#include "ui/widgets/LongPressScroll.hpp"

namespace Deepcall {
namespace {

/// How far, on either axis, a short press may wander.
constexpr float TapSlack = 10;

} // namespace

void LongPressButton::EndPress() {
    mDelayedPress.Kill();
    mIsPressed = false;
}

void LongPressButton::Update() {
    if (!mIsPressed || Time::Now() <= nextTime)
        return;
    // Counted from now, so a slow frame gives one event and no burst to catch up.
    nextTime = Time::Now() + intervalAction;
    Call(onLongPress);
}

void LongPressButton::OnPointerDown(const PointerEvent& event_) {
    EndPress();
    prepos = event_.position;
    mDelayedPress = Tweens::Timer(*this, intervalInit, [this] {
        mIsPressed = true;
        nextTime = Time::Now() + intervalAction;
    });
    if (callEventFirstPress)
        Call(onLongPress);
}

void LongPressButton::OnPointerUp(const PointerEvent& event_) {
    if (mIsPressed) {
        scroll = Scene::FindRunning<LongPressScroll>();
        if (scroll)
            scroll->pressedButton = this;
        // Stays pressed only while the scroll is being dragged, so the repeats go on after this
        // release.
        mIsPressed = scroll && scroll->isDrag && !event_.cancelled;
        return;
    }
    // Stops the timer, or a quick tap would turn into a held press after the finger has left.
    EndPress();
    const Vec2 moved = event_.position - prepos;
    if (!event_.cancelled && std::abs(moved.x) <= TapSlack && std::abs(moved.y) <= TapSlack && !event_.dragged)
        Call(onShortPress);
}

} // namespace Deepcall
