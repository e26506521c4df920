/*
 * Tests shapes against each other and sweeps boxes towards them. Pairs of boxes are settled by
 * plain arithmetic on their bounds; everything else is split into convex pieces that Box2D's
 * distance and shape cast functions compare one pair at a time. The tolerance is taken off boxes
 * before overlap tests, so that flush contact does not count.
 */
#include "engine/physics/Shape.hpp"

#include <box2d/b2_distance.h>

#include <limits>
#include <span>

namespace Engine {
namespace {

using Convex = Shape::Convex;
constexpr float Tolerance = Shape::Tolerance;

Convex cornersOf(const Rect& box) {
    return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}, 4};
}

/// Shrunk by the tolerance, so that what lies flush against it stays apart.
Rect inner(const Rect& box) {
    // A box 1 wide becomes 0.998 wide; one thinner than twice the tolerance shrinks to 0 instead
    // of turning inside out.
    const Vec2 size = box.Size() - 2 * Tolerance;
    return Rect::Around(box.Center(), {std::max(size.x, 0.0f), std::max(size.y, 0.0f)});
}

/// Box2D's view of a piece. Unlike its polygons, this has no skin.
class Proxy {
public:
    explicit Proxy(const Convex& piece) {
        std::ranges::transform(piece.corners, mCorners.begin(), [](Vec2 corner) { return b2Vec2(corner.x, corner.y); });
        mProxy.Set(mCorners.data(), piece.count, piece.radius);
    }
    // b2DistanceProxy keeps a pointer to mCorners, so a copy would point into the object it was
    // copied from. For the same reason a Proxy must outlive the Box2D call that uses it.
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;
    ~Proxy() = default;

    const b2DistanceProxy& Get() const { return mProxy; }

private:
    std::array<b2Vec2, 4> mCorners{};
    b2DistanceProxy mProxy;
};

b2Transform identity() {
    return {b2Vec2(0, 0), b2Rot(0)};
}

bool touch(const Convex& a, const Convex& b) {
    const Proxy first(a);
    const Proxy second(b);
    // The final true makes Box2D subtract both radii, so the distance runs between the thickened
    // outlines and is 0 once they meet.
    const b2DistanceInput input{first.Get(), second.Get(), identity(), identity(), true};
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output.distance < Tolerance / 10;
}

// Counts the edges that cross a line running from the point towards greater x: an odd number means
// inside. In a square from 0 to 4, the point (1, 2) crosses only the edge at x = 4. An outline
// within another flips the answer back, which makes it a hole.
bool encloses(const Shape& shape, Vec2 point) {
    bool inside = false;
    for (const Convex& edge : shape.pieces) {
        const Vec2 a = edge.corners[0];
        const Vec2 b = edge.corners[1];
        // Comparing with > at both ends counts a corner shared by two edges once and skips level
        // edges, which would otherwise divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

// Finds for each axis the stretch of travel in which the boxes overlap, then intersects the two.
// Moving 0..1 towards fixed 3..4 along +x gives near 2 and far 4, so they meet after 2.
std::optional<float> sweepBoxes(const Rect& moving, const Rect& fixed, Vec2 direction) {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    const bool isRay = moving.min == moving.max;
    for (int axis = 0; axis < 2; ++axis) {
        const float near = fixed.min[axis] - moving.max[axis];
        const float far = fixed.max[axis] - moving.min[axis];
        if (std::abs(direction[axis]) < 1e-6f) {
            // A box has to reach into the other's lane; a ray on its very edge counts, or it would pass a seam.
            const float needed = isRay ? -Tolerance : Tolerance;
            if (-near < needed || far < needed)
                return std::nullopt;
            continue;
        }
        // Travel towards smaller coordinates reverses which side is reached first.
        const auto [first, last] = std::minmax({near / direction[axis], far / direction[axis]});
        enter = std::max(enter, first);
        leave = std::min(leave, last);
    }
    // Rejects, in turn, an overlap from the start, a box already behind, and a box that merely
    // clips a corner. With no direction at all, enter stays at minus infinity and the first test
    // rejects it.
    if (enter < -Tolerance || leave <= Tolerance || leave - enter < (isRay ? -Tolerance : Tolerance))
        return std::nullopt;
    return std::max(enter, 0.0f);
}

std::optional<float> sweepPiece(const Convex& moving, const Convex& fixed, Vec2 direction, float distance) {
    const Proxy mover(moving);
    const Proxy obstacle(fixed);
    // Box2D moves the second proxy, so the obstacle goes first. Its lambda is a share of the
    // translation: 0.25 over a distance of 8 is 2.
    const b2ShapeCastInput input{obstacle.Get(), mover.Get(), identity(), identity(),
                                 b2Vec2(direction.x * distance, direction.y * distance)};
    b2ShapeCastOutput output{};
    return b2ShapeCast(&output, &input) ? std::optional(output.lambda * distance) : std::nullopt;
}

} // namespace

Shape Shape::Circle(Vec2 center, float radius) {
    return Of({{{center}, 1, radius}});
}

Shape Shape::Of(std::vector<Convex> pieces, bool enclosesArea) {
    Shape shape{.enclosesArea = enclosesArea, .pieces = std::move(pieces)};
    std::optional<Rect> bounds;
    for (const Convex& piece : shape.pieces) {
        for (const Vec2& corner : std::span(piece.corners).first(static_cast<std::size_t>(piece.count))) {
            // A segment from (0, 0) to (3, 0) with radius 0.5 is bounded by (-0.5, -0.5) and (3.5,
            // 0.5).
            const Rect around{corner - piece.radius, corner + piece.radius};
            bounds = bounds ? bounds->Union(around) : around;
        }
    }
    shape.bounds = bounds.value_or(Rect{});
    return shape;
}

bool Shape::Overlaps(const Shape& other) const {
    if (IsNothing() || other.IsNothing() || !inner(bounds).Overlaps(other.bounds))
        return false;
    if (isBox && other.isBox)
        return true;

    // Two boxes were settled above, so at most one side is a box and a single converted piece
    // serves either.
    const Convex box = cornersOf(inner(isBox ? bounds : other.bounds));
    const auto piecesOf = [&box](const Shape& shape) {
        return shape.isBox ? std::span(&box, 1) : std::span(shape.pieces);
    };
    for (const Convex& own : piecesOf(*this))
        if (std::ranges::any_of(piecesOf(other), [&own](const Convex& piece) { return touch(own, piece); }))
            return true;
    // No pieces touch here, so a connected shape lies wholly inside or wholly outside the outline,
    // and one of its corners decides.
    return (enclosesArea && encloses(*this, piecesOf(other).front().corners[0])) ||
           (other.enclosesArea && encloses(other, piecesOf(*this).front().corners[0]));
}

std::optional<float> Shape::MeetsBoxAfter(const Rect& box, Vec2 direction, float distance) const {
    std::optional<float> nearest;
    if (isBox) {
        nearest = sweepBoxes(box, bounds, direction);
    } else if (!Overlaps(Box(box))) {
        for (const Convex& piece : pieces)
            if (const auto met = sweepPiece(cornersOf(box), piece, direction, distance);
                met && (!nearest || met < nearest))
                nearest = met;
    }
    // sweepBoxes() knows no limit, so it is applied here; a meeting at exactly the full distance
    // does not count.
    return nearest < distance ? nearest : std::nullopt;
}

} // namespace Engine
