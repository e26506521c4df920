#pragma once

#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"

#include <string>

namespace Engine {

/// Points of a rectangle as shares of its size, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
};

/// The rectangle of an interface object, anchored in its parent's; pixels, y upward. The object's local position
/// is that of the pivot, measured from the parent's pivot. Sizes are always current, also while hidden.
/// A new one is 100 × 100, with anchors and pivot in the middle.
class RectTransform final : public Component {
public:
    /// A new child of `parent` that carries a rectangle.
    static RectTransform& Create(std::string name, GameObject& parent);

    /// A fixed size, with both anchors and the pivot at `anchor`.
    RectTransform& Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size);
    /// Fills the parent.
    RectTransform& Stretch(Margins margins = {});

    Vec2 Pivot() const { return mPivot; }
    /// These two keep the anchored position and the size delta.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 pivot);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vec2 position);
    /// The size less the distance between the anchors.
    RectTransform& SetSizeDelta(Vec2 delta);

    Vec2 Size() const { return mSize; }
    float Width() const { return mSize.x; }
    float Height() const { return mSize.y; }
    RectTransform& SetSize(Vec2 size);
    RectTransform& SetHeight(float height) { return SetSize({mSize.x, height}); }

    /// Round the pivot, before the object's transform.
    Rect LocalRect() const { return {-mPivot * mSize, (Vec2{1, 1} - mPivot) * mSize}; }
    Rect ScreenRect() const;
    bool Contains(Vec2 screenPoint) const;

    void Awake() override { SetAnchoredPosition(AnchoredPosition()); }

private:
    void OnParentChanged(bool keptWorldPlacement) override;
    /// The span of the anchors, in the parent's space.
    Rect anchorRect() const;

    Vec2 mAnchorMin = Anchor::Center;
    Vec2 mAnchorMax = Anchor::Center;
    Vec2 mPivot = Anchor::Center;
    Vec2 mSizeDelta{100, 100};
    Vec2 mSize{100, 100};
    /// The point that the anchored position counts from, in the parent's space.
    Vec2 mAnchorPoint;
    /// The rectangle that the children were last fitted to.
    Rect mRectOfChildren;
};

/// The rectangle of an interface object, which must have one.
RectTransform& RectOf(const GameObject& object);
RectTransform& RectOf(const Component& component);

} // namespace Engine
