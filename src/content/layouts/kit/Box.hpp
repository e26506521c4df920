#pragma once

#include "ui/kit/Controls.hpp"
#include "ui/kit/Theme.hpp"

#include <array>

namespace Deepcall::Layout {

/// A free area of an interface object. A layout cuts pieces off it and builds a control in each, so that nothing
/// overlaps. It is a plain value for use while building.
class Box {
public:
    /// The whole rectangle of an object.
    explicit Box(GameObject& object_);
    explicit Box(const Component& component_) : Box(component_.Object()) {}
    /// Gives the root of a template a rectangle of that size.
    static Box Root(GameObject& object_, Vec2 size_);

    GameObject& Object() const { return *mObject; }
    Vec2 Size() const { return mArea.Size(); }

    // Each takes a piece, and a gap, off one side and answers the piece.
    Box CutTop(float height_, float gap_ = Theme::Gap);
    Box CutBottom(float height_, float gap_ = Theme::Gap);
    Box CutLeft(float width_, float gap_ = Theme::Gap);
    Box CutRight(float width_, float gap_ = Theme::Gap);

    Box Inset(float margin_) const { return Inset(Margins::All(margin_)); }
    Box Inset(float x_, float y_) const { return Inset({x_, y_, x_, y_}); }
    Box Inset(Margins margins_) const;
    /// A piece of that size at one of `Anchor`, moved by `offset_` (y upward).
    Box At(Vec2 anchor_, Vec2 size_, Vec2 offset_ = {}) const;
    Box Centered(Vec2 size_) const { return At(Anchor::Center, size_); }

    /// One of `count_` equal pieces, from the left or from the top.
    Box Column(int index_, int count_, float gap_ = Theme::Gap) const;
    Box Row(int index_, int count_, float gap_ = Theme::Gap) const;

    /// A new child object that fills the area, its pivot in the middle.
    GameObject& Create(std::string name_) const;
    /// The same, to build in: what it holds is shown, hidden and moved as one.
    Box Group(std::string name_) const { return Box(Create(std::move(name_))); }

private:
    GameObject* mObject;
    /// From the object's bottom left.
    Rect mArea;
};

} // namespace Deepcall::Layout
