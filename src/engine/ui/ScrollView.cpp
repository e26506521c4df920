/*
 * Scrolls by changing the content's local position inside its parent's rectangle. Movement goes
 * through scrollBy, which limits the offset, stops the speed on a blocked axis and calls pOnScroll
 * if the content moved. A drag moves the content at once and also adds up in mDragged, from which
 * LateUpdate derives a speed; after release LateUpdate lets that speed fade and moves the content
 * by it. The content's parent must carry a RectTransform, as the viewport is read from it.
 */
#include "engine/ui/ScrollView.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/RectTransform.hpp"

#include <utility>

namespace Engine {
namespace {

/// The share of its speed that a flung list still has after a second.
constexpr float KeptPerSecond = 0.135f;
constexpr float RestingSpeed = 4;
constexpr float PixelsPerNotch = 80;
/// How much of a frame's finger movement goes into the speed of the fling.
constexpr float FlingResponse = 0.3f;

/// In the space of `space`'s own rectangle.
Rect seenFrom(const GameObject& space, const RectTransform& rect) {
    return space.LocalToWorld().Inverse().Bounds(rect.ScreenRect());
}

} // namespace

Rect ScrollView::viewport() const {
    return RectOf(*pContent->Object().Parent()).LocalRect();
}

Rect ScrollView::contentRect() const {
    const GameObject& content = pContent->Object();
    return Affine::From(content.LocalPosition(), 0, content.LocalScale()).Bounds(pContent->LocalRect());
}

void ScrollView::scrollBy(Vec2 offset) {
    if (!pContent)
        return;
    Vec2 allowed = offset;
    // For a view from 0 to 100 and content from 0 to 300, an x offset of -250 is cut to -200.
    // Content from 0 to 60 gets the bounds 40 and 0, and the later 0 keeps it at the left.
    if (pStopsAtEnds) {
        const Rect view = viewport();
        const Rect content = contentRect();
        // The later bound wins, which holds short content at the top left.
        allowed.x = std::min(std::max(offset.x, view.max.x - content.max.x), view.min.x - content.min.x);
        allowed.y = std::max(std::min(offset.y, view.min.y - content.min.y), view.max.y - content.max.y);
    }
    // Each comparison counts as 1 or 0, so a glide that hits one end goes on along the other axis.
    pVelocity *= Vec2(allowed.x == offset.x, allowed.y == offset.y);
    const Vec2 moved = allowed * Vec2(pHorizontal, pVertical);
    if (moved == Vec2{})
        return;
    GameObject& content = pContent->Object();
    content.SetLocalPosition(content.LocalPosition() + moved);
    Call(pOnScroll);
}

void ScrollView::ScrollToStart() {
    pVelocity = {};
    if (pContent)
        scrollBy({viewport().min.x - contentRect().min.x, viewport().max.y - contentRect().max.y});
}

void ScrollView::ScrollBy(Vec2 offset) {
    pVelocity = {};
    scrollBy(offset);
}

void ScrollView::Reveal(const RectTransform& item) {
    const Rect view = viewport();
    const Rect area = seenFrom(*pContent->Object().Parent(), item);
    // Zero while the item is in view. An item from -20 to 30 in a view from 0 to 100 gives 20. If
    // the item is larger than the view, its left or lower edge is the one brought in.
    const auto shift = [&](int axis) {
        return std::max(view.min[axis] - area.min[axis], std::min(view.max[axis] - area.max[axis], 0.0f));
    };
    pVelocity = {};
    scrollBy({shift(0), shift(1)});
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    mDragging = true;
    pVelocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // The finger's movement is in screen pixels, so it is brought into the view's own space. A
    // locked axis is zeroed here as well, or it would add to the speed.
    const Vec2 delta = Object().LocalToWorld().Inverse().Vector(event.delta) * Vec2(pHorizontal, pVertical);
    mDragged += delta;
    scrollBy(delta);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    mDragging = false;
}

void ScrollView::OnWheel(float notches) {
    pVelocity = {};
    // Positive notches move the content down, towards its top, or to the right in a horizontal
    // list.
    scrollBy(Vec2{1, -1} * notches * PixelsPerNotch);
}

void ScrollView::OnDisable() {
    mDragging = false;
    pVelocity = {};
}

void ScrollView::LateUpdate() {
    const Vec2 dragged = std::exchange(mDragged, {});
    // A finger that rests before it lifts adds zeros, which wear the speed down, so the list is
    // not flung. From rest, a steady 1000 pixels a second gives 300 and then 510. The power of the
    // frame time makes a glide fade alike at any frame rate.
    if (mDragging)
        pVelocity = Lerp(pVelocity, dragged / Time::Delta(), FlingResponse);
    else
        pVelocity *= Length(pVelocity) < RestingSpeed ? 0 : std::pow(KeptPerSecond, Time::Delta());
    // OnDrag has already moved the content. The zero offset still pulls it back within its ends,
    // should its size or the viewport's have changed.
    scrollBy(mDragging ? Vec2{} : pVelocity * Time::Delta());
    if (pThumb && pContent)
        placeThumb();
}

void ScrollView::placeThumb() {
    const Rect view = viewport();
    const Rect content = contentRect();
    const float height = content.Size().y;
    const bool scrolls = height > view.Size().y + 1;
    pThumb->Object().SetActive(scrolls);
    // The anchors are shares of the content's height, counted from its bottom. Content of 400 in a
    // view of 100, scrolled to the top, gives 0.75 to 1.
    if (scrolls)
        pThumb->SetAnchors({0, (view.min.y - content.min.y) / height}, {1, (view.max.y - content.min.y) / height})
            .SetSizeDelta({})
            .SetAnchoredPosition({});
}

} // namespace Engine
