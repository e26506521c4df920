/*
 * Does the arithmetic of layouts: a box is a rectangle within one object, measured from its bottom
 * left with y upward. Cuts shrink the box itself, while the const methods answer a changed copy.
 * Nothing exists on screen until Create turns the area into a child object.
 */
#include "content/layouts/kit/Box.hpp"

namespace Deepcall::Layout {

// Copies the size as it is now, so the object must have its rectangle already.
Box::Box(GameObject& object_) : mObject(&object_), mArea{{}, RectOf(object_).Size()} {}

Box Box::Root(GameObject& object_, Vec2 size_) {
    object_.Add<RectTransform>().SetSize(size_);
    return Box(object_);
}

Box Box::CutTop(float height_, float gap_) {
    Box piece = At(Anchor::Top, {Size().x, height_});
    mArea.max.y -= height_ + gap_;
    return piece;
}

Box Box::CutBottom(float height_, float gap_) {
    Box piece = At(Anchor::Bottom, {Size().x, height_});
    mArea.min.y += height_ + gap_;
    return piece;
}

Box Box::CutLeft(float width_, float gap_) {
    Box piece = At(Anchor::Left, {width_, Size().y});
    mArea.min.x += width_ + gap_;
    return piece;
}

Box Box::CutRight(float width_, float gap_) {
    Box piece = At(Anchor::Right, {width_, Size().y});
    mArea.max.x -= width_ + gap_;
    return piece;
}

Box Box::Inset(Margins margins_) const {
    Box inner = *this;
    inner.mArea.min += Vec2{margins_.left, margins_.bottom};
    inner.mArea.max -= Vec2{margins_.right, margins_.top};
    return inner;
}

Box Box::At(Vec2 anchor_, Vec2 size_, Vec2 offset_) const {
    Box piece = *this;
    piece.mArea.min = mArea.min + (Size() - size_) * anchor_ + offset_;
    piece.mArea.max = piece.mArea.min + size_;
    return piece;
}

Box Box::Column(int index_, int count_, float gap_) const {
    // Counting one extra gap makes the pitch even: 300 wide, 2 pieces and a gap of 10 give a pitch
    // of 155, so pieces 145 wide start at 0 and 155.
    const float pitch = (Size().x + gap_) / static_cast<float>(count_);
    return At(Anchor::Left, {std::round(pitch - gap_), Size().y}, {std::round(pitch * static_cast<float>(index_)), 0});
}

Box Box::Row(int index_, int count_, float gap_) const {
    const float pitch = (Size().y + gap_) / static_cast<float>(count_);
    return At(Anchor::Top, {Size().x, std::round(pitch - gap_)}, {0, -std::round(pitch * static_cast<float>(index_))});
}

GameObject& Box::Create(std::string name_) const {
    return RectTransform::Create(std::move(name_), *mObject)
        .SetAnchors(Anchor::BottomLeft, Anchor::BottomLeft)
        .SetSize(Size())
        .SetAnchoredPosition(mArea.Center())
        .Object();
}

} // namespace Deepcall::Layout
