#pragma once

#include "engine/base/Math.hpp"
#include "engine/scene/Ref.hpp"

namespace Engine {

class GameObject;

/// Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// The movement since the last frame.
    Vec2 delta;
    /// The object that is being dragged.
    Ref<GameObject> dragged;
    /// The press ends because its control was hidden, or a canvas in front of it has since come between it and the
    /// finger, or the window lost the focus: not because the finger lifted over it. A cancelled press does nothing.
    bool cancelled = false;
};

// A component receives pointer events by also deriving from these. An event bubbles from the graphic under the
// finger up to the first object with a running handler of its kind, and goes to all such handlers of that object.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Always follows a down: when the finger lifts, wherever that is, when another object's drag takes the finger
    /// over, or when the control is hidden.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, when the finger lifted over the control that it pressed, dragged nothing and no canvas has come
    /// over the press.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// Goes to every object that a finger on the screen is over, ancestors included.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

/// A drag begins when the finger has moved more than 10 pixels along either axis.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A finger has come down; it may never move.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    /// Comes before the dragged object's `OnEndDrag`.
    virtual void OnDrop(const PointerEvent& event) = 0;
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

/// The frontmost interface object that catches a touch at that point, or none.
GameObject* HitTestInterface(Vec2 screenPoint);

} // namespace Engine
