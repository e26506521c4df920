/*
 * Works out a rectangle's size and local position from its anchors, pivot and size delta, and
 * keeps child rectangles fitted to it. The setters all end in SetAnchoredPosition, which
 * recomputes the anchor point and size from the parent and then refits the children if its own
 * rectangle has changed. The anchored position is not stored but read back as the local position
 * less mAnchorPoint, so it has to be read before that point is recomputed.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/base/Screen.hpp"
#include "engine/scene/GameObject.hpp"

#include <utility>

namespace Engine {

RectTransform& RectTransform::Create(std::string name, GameObject& parent) {
    return parent.AddChild(std::move(name)).Add<RectTransform>().SetAnchoredPosition({});
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size) {
    mAnchorMin = mAnchorMax = mPivot = anchor;
    mSizeDelta = size;
    return SetAnchoredPosition(anchoredPosition);
}

RectTransform& RectTransform::Stretch(Margins margins) {
    mAnchorMin = Anchor::BottomLeft;
    mAnchorMax = Anchor::TopRight;
    // With a parent 200 wide and margins of 10 left and 30 right, the delta is -40 and the width
    // 160. At a pivot of 0.5 the position is 10 - 20 = -10 from the parent's middle, which puts
    // the left edge at 90 - 80 = 10.
    mSizeDelta = -Vec2{margins.left + margins.right, margins.top + margins.bottom};
    return SetAnchoredPosition(Vec2{margins.left, margins.bottom} + mSizeDelta * mPivot);
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    return SetAnchoredPosition(AnchoredPosition());
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    return SetAnchoredPosition(AnchoredPosition());
}

Vec2 RectTransform::AnchoredPosition() const {
    return Object().LocalPosition() - mAnchorPoint;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    const Rect anchors = anchorRect();
    mAnchorPoint = anchors.min + anchors.Size() * mPivot;
    mSize = anchors.Size() + mSizeDelta;
    Object().SetLocalPosition(mAnchorPoint + position);

    // The new rectangle is stored before the children are visited, and an unchanged one ends the
    // descent here. A child's old anchor point still yields its old offset, which is then applied
    // to the new one.
    if (std::exchange(mRectOfChildren, LocalRect()) != LocalRect())
        for (const GameObject* child = Object().FirstChild(); child; child = child->NextSibling())
            if (auto* rect = child->Get<RectTransform>())
                rect->SetAnchoredPosition(rect->AnchoredPosition());
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
    mSizeDelta = delta;
    return SetAnchoredPosition(AnchoredPosition());
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    // With both anchors at one point their span is zero, and the delta is the size itself.
    return SetSizeDelta(size - anchorRect().Size());
}

Rect RectTransform::ScreenRect() const {
    return Object().LocalToWorld().Bounds(LocalRect());
}

bool RectTransform::Contains(Vec2 screenPoint) const {
    const Affine& toScreen = Object().LocalToWorld();
    // A scale of zero leaves no inverse to map the point with, so such an object contains nothing.
    return toScreen.Determinant() != 0 && LocalRect().Contains(toScreen.Inverse().Point(screenPoint));
}

void RectTransform::OnParentChanged(bool keptWorldPlacement) {
    // SetAnchoredPosition moves the object. When the world placement was kept, the local position
    // already suits the new parent and is put back once the anchor point and size have been
    // updated.
    const Vec2 position = Object().LocalPosition();
    SetAnchoredPosition(AnchoredPosition());
    if (keptWorldPlacement)
        Object().SetLocalPosition(position);
}

Rect RectTransform::anchorRect() const {
    // Outside any rectangle, anchors count across the screen.
    const GameObject* parent = Object().Parent();
    const auto* parentRect = parent ? parent->Get<RectTransform>() : nullptr;
    // A parent without a rectangle of its own, but below one, gives an empty frame: the anchors
    // then meet at that parent's origin.
    Rect frame{{}, Screen::Size};
    if (parentRect)
        frame = parentRect->LocalRect();
    else if (parent && parent->GetInParents<RectTransform>())
        frame = {};
    return {frame.min + frame.Size() * mAnchorMin, frame.min + frame.Size() * mAnchorMax};
}

RectTransform& RectOf(const GameObject& object) {
    auto* rect = object.Get<RectTransform>();
    Check(rect != nullptr, "an interface object has no rectangle");
    return *rect;
}

RectTransform& RectOf(const Component& component) {
    return RectOf(component.Object());
}

} // namespace Engine
