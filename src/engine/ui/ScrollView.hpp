#pragma once

#include "engine/base/Callback.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Pointer.hpp"

namespace Engine {

class RectTransform;

/// Moves its content by drag, inertia and the mouse wheel. The viewport is the content's parent; give that a `Clip`,
/// and the view a graphic to catch touches. Content smaller than the viewport rests at its top left.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> pContent;
    bool pHorizontal = false;
    bool pVertical = true;
    /// Off for an endless list.
    bool pStopsAtEnds = true;
    /// Pixels a second.
    Vec2 pVelocity;
    /// Stretched along its parent to show which part of a vertical list is in view; hidden when all of it is.
    Ref<RectTransform> pThumb;
    /// Runs whenever the content has moved, at once, so that whoever shows it follows within the same frame.
    Action pOnScroll;

    void ScrollToStart();
    /// Moves the content by that much, as far as its ends allow, and stops a glide.
    void ScrollBy(Vec2 offset);
    /// Scrolls as little as brings that part of the content into view.
    void Reveal(const RectTransform& item);

    /// A finger catches a gliding list.
    void OnDragPossible(const PointerEvent& /*event*/) override { pVelocity = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Rect viewport() const;
    Rect contentRect() const;
    void scrollBy(Vec2 offset);
    void placeThumb();

    Vec2 mDragged;
    bool mDragging = false;
};

} // namespace Engine
