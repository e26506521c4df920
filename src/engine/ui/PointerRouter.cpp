#include "engine/ui/PointerRouter.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// Along either axis. A press that stays within it on both is still a tap, also over a list.
constexpr float DragThreshold = 10;

/// The nearest object from `object` upward that has a running handler.
template <class Handler>
GameObject* bubble(GameObject* object) {
    for (; object; object = object->Parent()) {
        bool handles = false;
        object->ForEachRunning(
            [&handles](Component& component) { handles |= dynamic_cast<Handler*>(&component) != nullptr; });
        if (handles)
            break;
    }
    return object;
}

template <class Handler, class Parameter>
void send(GameObject* object, void (Handler::*method)(Parameter), const std::remove_cvref_t<Parameter>& argument) {
    if (object)
        object->ForEachRunning([&](Component& component) {
            if (auto* handler = dynamic_cast<Handler*>(&component))
                (handler->*method)(argument);
        });
}

/// For what ends a press or a drag: it reaches handlers that have stopped running too.
template <class Handler>
void sendEnd(GameObject* object, void (Handler::*method)(const PointerEvent&), PointerEvent event, bool cancelled) {
    event.cancelled = cancelled;
    if (object && !object->IsDestroyed())
        for (Handler* handler : object->GetAll<Handler>())
            (handler->*method)(event);
}

/// Whether a canvas in front of the one that holds `pressed` now catches a touch where it was pressed or where the
/// finger is (a held cell may have been left by a few pixels). It did not when the finger came down, or the press
/// would have gone to it: a screen has opened over the press since.
bool overlaid(const GameObject& pressed, const PointerEvent& event) {
    const Canvas* own = pressed.GetInParents<Canvas>();
    const std::vector<Canvas*> canvases = Canvas::Sorted();
    const auto above = std::ranges::find(canvases, own);
    return above != canvases.end() && std::any_of(std::next(above), canvases.end(), [&event](const Canvas* canvas) {
               return canvas->HitTest(event.pressPosition) || canvas->HitTest(event.position);
           });
}

} // namespace

void PointerRouter::Route(const Input& input) {
    for (const Touch& touch : input.Touches()) {
        Finger& finger = mFingers[touch.fingerId];
        PointerEvent& event = finger.event;
        if (touch.phase == TouchPhase::Began)
            event = {touch.fingerId, touch.position, touch.position};
        event.delta = touch.position - std::exchange(event.position, touch.position);

        const bool cancelled = touch.phase == TouchPhase::Canceled;
        // A screen that opens over a held press ends it at once, so that a held control stops repeating under it.
        if (finger.pressed && (cancelled || !finger.pressed->IsActiveInHierarchy() || overlaid(*finger.pressed, event)))
            endPress(finger, true);
        if (event.dragged && (cancelled || !event.dragged->IsActiveInHierarchy()))
            endDrag(finger, true);

        GameObject* hit = cancelled ? nullptr : HitTestInterface(touch.position);
        hover(finger, hit);
        if (touch.phase == TouchPhase::Began)
            begin(finger, hit);
        else if (event.delta != Vec2{})
            move(finger);
        if (touch.IsOver()) {
            end(finger, hit);
            mFingers.erase(touch.fingerId);
        }
    }
    if (input.WheelNotches() != 0)
        send(bubble<WheelHandler>(HitTestInterface(input.PointerPosition())), &WheelHandler::OnWheel,
             input.WheelNotches());
}

void PointerRouter::begin(Finger& finger, GameObject* hit) {
    finger.pressed = bubble<PressHandler>(hit);
    finger.dragTarget = bubble<DragHandler>(hit);
    send(finger.pressed, &PressHandler::OnPointerDown, finger.event);
    send(finger.dragTarget, &DragHandler::OnDragPossible, finger.event);
}

void PointerRouter::move(Finger& finger) {
    PointerEvent& event = finger.event;
    const Vec2 moved = event.position - event.pressPosition;
    if (finger.dragTarget && std::max(std::abs(moved.x), std::abs(moved.y)) > DragThreshold) {
        event.dragged = std::exchange(finger.dragTarget, nullptr);
        send(event.dragged, &DragHandler::OnBeginDrag, event);
        if (finger.pressed != event.dragged)
            endPress(finger, false);
    }
    send(event.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::end(Finger& finger, GameObject* hit) {
    // A press that a screen has covered has already ended, cancelled, in `Route`.
    GameObject* pressed = finger.pressed;
    const bool clicks = pressed && !finger.event.dragged && bubble<PressHandler>(hit) == pressed;
    endPress(finger, false);
    if (clicks)
        send(pressed, &PressHandler::OnPointerClick, finger.event);
    if (finger.event.dragged) {
        send(bubble<DropHandler>(hit), &DropHandler::OnDrop, finger.event);
        endDrag(finger, false);
    }
    hover(finger, nullptr);
}

void PointerRouter::hover(Finger& finger, GameObject* hit) {
    std::vector<Ref<GameObject>> now;
    for (GameObject* object = hit; object; object = object->Parent())
        now.emplace_back(object);
    const std::vector<Ref<GameObject>> before = std::exchange(finger.hovered, now);

    const auto tellMissing = [&finger](const auto& from, const auto& in,
                                       void (HoverHandler::*method)(const PointerEvent&)) {
        for (GameObject* object : from)
            if (std::find(in.begin(), in.end(), object) == in.end())
                send(object, method, finger.event);
    };
    tellMissing(before, now, &HoverHandler::OnPointerExit);
    tellMissing(now, before, &HoverHandler::OnPointerEnter);
}

void PointerRouter::endPress(Finger& finger, bool cancelled) {
    sendEnd(std::exchange(finger.pressed, nullptr), &PressHandler::OnPointerUp, finger.event, cancelled);
}

void PointerRouter::endDrag(Finger& finger, bool cancelled) {
    sendEnd(finger.event.dragged, &DragHandler::OnEndDrag, finger.event, cancelled);
    finger.event.dragged = nullptr;
}

} // namespace Engine
