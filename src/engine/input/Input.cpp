/*
 * Turns queued window events into the state of one frame. BeginFrame first clears what lasted a
 * single frame, then applies events in order until an overload of apply answers false. That event
 * stays at the front and holds back all behind it, so order is kept across frames.
 */
#include "engine/input/Input.hpp"

namespace Engine {

void Input::BeginFrame() {
    std::erase_if(mTouches, [](const Touch& touch) { return touch.IsOver(); });
    // Only a new event gives a touch another phase, so a finger that rests reads as stationary.
    for (Touch& touch : mTouches)
        touch.phase = TouchPhase::Stationary;
    mPressed.reset();
    mWheel = 0;
    mTyped.clear();
    // An input method that is closed in mid-word does not always say so.
    if (!pTextEntryArea)
        mComposition.clear();

    // A finger's down and up queued together show as Began in this frame and Ended in the next;
    // the touch is gone in the one after.
    while (!mEvents.empty() && std::visit([this](const auto& event) { return apply(event); }, mEvents.front()))
        mEvents.pop_front();
}

void Input::Consume(Key key) {
    mHeld.reset(static_cast<std::size_t>(key));
    mPressed.reset(static_cast<std::size_t>(key));
}

Touch* Input::find(int fingerId) {
    const auto found = std::ranges::find(mTouches, fingerId, &Touch::fingerId);
    return found == mTouches.end() ? nullptr : &*found;
}

bool Input::apply(const FingerDown& event) {
    // A finger that ended in this frame must leave the list before its id can return, so the event
    // waits. A second down for a live finger is dropped.
    if (const Touch* touch = find(event.fingerId))
        return !touch->IsOver();
    mTouches.push_back({event.fingerId, TouchPhase::Began, event.position});
    mPointer = event.position;
    return true;
}

bool Input::apply(const FingerMove& event) {
    Touch* touch = find(event.fingerId);
    if (touch && touch->phase == TouchPhase::Began)
        return false;
    // Several moves in one frame merge into the last. Without a live touch, as for a hovering
    // mouse, only the pointer moves.
    if (touch && !touch->IsOver())
        *touch = {event.fingerId, TouchPhase::Moved, event.position};
    mPointer = event.position;
    return true;
}

bool Input::apply(const FingerUp& event) {
    Touch* touch = find(event.fingerId);
    if (touch && touch->phase == TouchPhase::Began)
        return false;
    if (touch && !touch->IsOver())
        *touch = {event.fingerId, TouchPhase::Ended, event.position};
    return true;
}

bool Input::apply(const KeyDown& event) {
    const auto key = static_cast<std::size_t>(event.key);
    mHeld[key] = true;
    mPressed[key] = true;
    return true;
}

bool Input::apply(const KeyUp& event) {
    const auto key = static_cast<std::size_t>(event.key);
    if (mPressed[key])
        return false;
    mHeld[key] = false;
    return true;
}

bool Input::apply(const Wheel& event) {
    mPointer = event.position;
    mWheel += event.notches;
    return true;
}

bool Input::apply(const Typed& event) {
    mTyped += event.text;
    mComposition.clear();
    return true;
}

bool Input::apply(const Composing& event) {
    mComposition = event.text;
    return true;
}

bool Input::apply(const FocusLost& /*event*/) {
    if (std::ranges::find(mTouches, TouchPhase::Began, &Touch::phase) != mTouches.end())
        return false;
    // Touches already over keep their Ended phase.
    for (Touch& touch : mTouches)
        if (!touch.IsOver())
            touch.phase = TouchPhase::Canceled;
    mHeld.reset();
    return true;
}

} // namespace Engine
