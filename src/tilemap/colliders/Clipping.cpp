/*
 * Converts outlines between cell units and the integers of the Clipper library, which tests their
 * winding and merges them.
 */
#include "tilemap/colliders/Clipping.hpp"

#include <polyclipping/clipper.hpp>

namespace Tessary {
namespace {

/// The library works in integers. A power of two brings halves and quarters of a cell back exactly.
constexpr double UnitsPerCell = 4096;

ClipperLib::Path toPath(const std::vector<Vec2>& outline) {
    ClipperLib::Path path;
    // Rounds to the nearest unit: 0.5 becomes 2048 exactly, while 0.1 becomes 410 and comes back
    // as about 0.1001. This also evens out most tiny float differences between edges that are
    // meant to touch.
    for (const Vec2& point : outline)
        path.emplace_back(std::llround(point.x * UnitsPerCell), std::llround(point.y * UnitsPerCell));
    return path;
}

std::vector<Vec2> toOutline(const ClipperLib::Path& path) {
    std::vector<Vec2> outline;
    for (const ClipperLib::IntPoint& point : path)
        outline.emplace_back(static_cast<double>(point.X) / UnitsPerCell, static_cast<double>(point.Y) / UnitsPerCell);
    return outline;
}

} // namespace

bool HasPositiveOrientation(const std::vector<Vec2>& outline) {
    return ClipperLib::Orientation(toPath(outline));
}

Polygons Unite(const Polygons& polygons) {
    ClipperLib::Clipper clipper;
    for (const auto& outline : polygons)
        clipper.AddPath(toPath(outline), ClipperLib::ptSubject, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftEvenOdd);

    Polygons united;
    // Outer borders and holes arrive in one flat list and differ only in their winding.
    for (const ClipperLib::Path& path : solution)
        united.push_back(toOutline(path));
    return united;
}

} // namespace Tessary
