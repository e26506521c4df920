#pragma once

#include "engine/base/Math.hpp"

namespace Engine {

/// A 2D affine transform: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Rotated({1, 0}, degrees);
        return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// Neither turned nor sheared; it may be scaled and mirrored.
    bool IsUpright() const { return x.y == 0 && y.x == 0; }

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    /// A transform that flattens the plane has no inverse; its answer maps everything to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0)
            return {{}, {}, {}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// The bounding rectangle of a transformed rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Point(rect.Center()), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                                   std::abs(x.y * size.x) + std::abs(y.y * size.y)});
    }
};

} // namespace Engine
