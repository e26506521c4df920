/*
 * Compares colliders with the box, edge and polygon descriptions, and supplies outlines for
 * merging that are already moved to their cell.
 */
#include "tilemap/colliders/TileColliders.hpp"

#include "tilemap/Comparison.hpp"
#include "tilemap/colliders/Clipping.hpp"

namespace Tessary {
namespace {

// Goes point by point, so the same outline begun at another corner counts as different.
bool samePoints(const Outline& a, const Outline& b) {
    return std::ranges::equal(a, b, [](Vec2 p, Vec2 q) { return Near(p, q); });
}

void append(Polygons& polygons, Outline outline, Vec2 center) {
    for (Vec2& point : outline)
        point += center;
    // The default cell outline is clockwise and gets reversed here. A box with one negative size
    // is mirrored, and so already runs the right way.
    if (!HasPositiveOrientation(outline))
        std::ranges::reverse(outline);
    polygons.push_back(std::move(outline));
}

} // namespace

bool TileBoxCollider::IsDifferent(const BoxCollider& collider) const {
    return !Near(collider.Size(), size);
}

void TileBoxCollider::GetPolygons(Vec2 cellPos, Polygons& polygons) const {
    Outline outline = CellOutline();
    // Size (1, 0.5) and offset (0, 0.25) at the centre (2.5, 3.5) give a box from (2, 3.5) to (3,
    // 4).
    for (Vec2& corner : outline)
        corner *= size;
    append(polygons, std::move(outline), cellPos + offset);
}

Outline TileEdgeCollider::chain() const {
    Outline chain = points;
    // Four corners become five points, the last equal to the first.
    if (loop && points.size() > 2)
        chain.push_back(points.front());
    return chain;
}

bool TileEdgeCollider::IsDifferent(const EdgeCollider& collider) const {
    return !samePoints(collider.Points(), chain());
}

bool TilePolygonCollider::IsDifferent(const PolygonCollider& collider) const {
    return !std::ranges::equal(collider.Paths(), paths, samePoints, {}, &Path::points);
}

// Unlike `GetPolygons`, leaves the points relative to the cell and in their stored winding, as the
// collider's own offset places them.
Polygons TilePolygonCollider::outlines() const {
    Polygons outlines;
    for (const Path& path : paths)
        outlines.push_back(path.points);
    return outlines;
}

void TilePolygonCollider::GetPolygons(Vec2 cellPos, Polygons& polygons) const {
    for (const Path& path : paths)
        append(polygons, path.points, cellPos + offset);
}

} // namespace Tessary
