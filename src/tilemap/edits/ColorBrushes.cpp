/*
 * Paints vertex colours on the cells under a circle or a rectangle. Both public methods pass brush
 * an area and a weight function; brush visits the cells in the area, weighs the vertices of each
 * quarter and leaves the colouring to paintQuarter.
 */
#include "tilemap/Map.hpp"

#include "tilemap/Chunk.hpp"
#include "tilemap/Quarter.hpp"
#include "tilemap/editor/ComponentUtility.hpp"
#include "tilemap/edits/Region.hpp"

namespace Tessary {
namespace {

using Weights = std::array<float, Quarter::VertexCount>;

bool paintQuarter(Cell& cell, Quarter quarter, const Weights& weights, Color paint) {
    bool painted = false;
    for (int i = 0; i < Quarter::VertexCount; ++i) {
        if (weights[i] == 0)
            continue;
        const Color old = cell.GetVertexColor(quarter.x, quarter.y, i);
        // Full weight sets the paint itself, with no rounding from the blend.
        cell.SetVertexColor(quarter.x, quarter.y, i, weights[i] == 1 ? paint : Lerp(old, paint, weights[i]));
        painted = true;
    }
    return painted;
}

/// `weightAt` tells how much paint a map-local point takes, from 0 to 1.
template <class WeightAt>
bool brush(Map& map, const Rect& area, Color paint, bool wholeQuartersOnly, WeightAt weightAt) {
    const Point2 first = Map::LocalPointToMapPoint(area.min);
    // Both end positions belong to the area, hence the extra one: from column 2 to column 4 makes
    // 3 columns.
    const Point2 size = Map::LocalPointToMapPoint(area.max) - first + Point2{1, 1};
    bool painted = false;
    for (const Placement& placement : RectangleRegion(map, first, size.x, size.y)) {
        Cell* cell = map.GetCell(placement.cellPos);
        if (!cell)
            continue;
        Chunk& chunk = *map.GetChunk(*cell);
        // The chunk is recorded before its colours change, so that a history can hold the old
        // ones.
        ComponentUtility::RecordObject(chunk, "Color Brush");
        for (const Quarter quarter : Quarters) {
            Weights weights;
            for (int i = 0; i < Quarter::VertexCount; ++i)
                weights[i] = weightAt(Map::MapPointToLocalPoint(cell->position) + quarter.Vertex(i));
            // In whole-quarter mode a single vertex outside the brush leaves the entire quarter
            // unpainted.
            if (!wholeQuartersOnly || std::ranges::min(weights) == 1)
                painted |= paintQuarter(*cell, quarter, weights, paint);
        }
        chunk.dirty = true;
    }
    return painted;
}

} // namespace

bool Map::ColorBrush(Vec2 center, float radius, Color paint, bool halftile) {
    // This also keeps the division by radius below away from zero.
    if (radius <= 0)
        return false;
    return brush(*this, {center - radius, center + radius}, paint, halftile, [&](Vec2 point) {
        const float distance = Distance(center, point);
        // Halftile gives 0 or 1 with no falloff. Otherwise the paint fades towards the rim: with
        // radius 2, a point at distance 1.5 gets weight 0.25.
        return halftile ? static_cast<float>(distance <= radius) : 1 - Clamp01(distance / radius);
    });
}

bool Map::ColorBrushRectangle(Vec2 pos, float width, float height, Color paint, bool halftile) {
    const Rect area{pos, pos + Vec2{width, height}};
    return brush(*this, area, paint, halftile, [&](Vec2 point) { return static_cast<float>(area.Contains(point)); });
}

} // namespace Tessary
