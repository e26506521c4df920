#pragma once

#include "engine/base/Math.hpp"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

/// A collider's form in the world, and the tests between two of them.
struct Shape {
    /// Up to four corners, thickened by a radius: a circle, a segment or a box.
    struct Convex {
        std::array<Vec2, 4> corners;
        int count = 0;
        float radius = 0;
    };

    /// Shapes that reach into each other by no more than this only lie flush.
    static constexpr float Tolerance = 1e-3f;

    /// Axis-aligned; it needs no pieces, which keeps walls and creatures cheap.
    static Shape Box(const Rect& bounds) { return {bounds, true}; }
    static Shape Circle(Vec2 center, float radius);
    static Shape Of(std::vector<Convex> pieces, bool enclosesArea = false);

    bool IsNothing() const { return !isBox && pieces.empty(); }
    bool Overlaps(const Shape& other) const;
    /// How far `box` travels along the unit `direction` until it meets this shape. None when it does not within
    /// `distance`, or overlaps it from the start.
    std::optional<float> MeetsBoxAfter(const Rect& box, Vec2 direction, float distance) const;

    Rect bounds;
    bool isBox = false;
    /// The pieces are the edges of outlines whose inside counts too.
    bool enclosesArea = false;
    std::vector<Convex> pieces;
};

} // namespace Engine
