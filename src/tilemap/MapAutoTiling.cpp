#include "tilemap/Map.hpp"

#include "tilemap/Chunk.hpp"
#include "tilemap/Quarter.hpp"
#include "tilemap/editor/ComponentUtility.hpp"

namespace Tessary {
namespace {

using enum CombinationSideFlags;

struct Neighbour {
    Point2 offset;
    CombinationSideFlags side;
};

// clang-format off
constexpr Neighbour Neighbours[]{
    {{-1,  1}, TopLeft},    {{0,  1}, TopCenter},    {{1,  1}, TopRight},
    {{-1,  0}, CenterLeft},                          {{1,  0}, CenterRight},
    {{-1, -1}, BottomLeft}, {{0, -1}, BottomCenter}, {{1, -1}, BottomRight},
};
// clang-format on

/// `joined` are the sides whose neighbour joins the tile, `allowed` those on which the tile accepts that.
template <int X, int Y>
int partOf(CombinationSideFlags joined, CombinationSideFlags allowed) {
    constexpr auto vertical = Y == 0 ? TopCenter : BottomCenter;
    constexpr auto horizontal = X == 0 ? CenterLeft : CenterRight;
    constexpr auto diagonal = Y == 0 ? (X == 0 ? TopLeft : TopRight) : (X == 0 ? BottomLeft : BottomRight);

    if (Has(joined, vertical | horizontal | diagonal) && Has(allowed, vertical | horizontal))
        return Part::Fill;
    if (Has(joined, vertical | horizontal) && Has(allowed, diagonal))
        return Part::InnerCorner;
    if (Has(joined, vertical) && Has(allowed, vertical))
        return Part::Vertical;
    if (Has(joined, horizontal) && Has(allowed, horizontal))
        return Part::Horizontal;
    return Part::OuterCorner;
}

int partsOf(CombinationSideFlags joined, CombinationSideFlags allowed) {
    int parts = Cell::SetPartsIndex(0, 0, 0, partOf<0, 0>(joined, allowed));
    parts = Cell::SetPartsIndex(parts, 1, 0, partOf<1, 0>(joined, allowed));
    parts = Cell::SetPartsIndex(parts, 0, 1, partOf<0, 1>(joined, allowed));
    return Cell::SetPartsIndex(parts, 1, 1, partOf<1, 1>(joined, allowed));
}

} // namespace

void Map::SetEdgeCombine(bool edgeCombine) {
    if (mEdgeCombine == edgeCombine)
        return;
    const ComponentUtility::Edit edit(*this, "Change Edge Combine");
    mEdgeCombine = edgeCombine;
    Refresh();
}

CombinationSideFlags Map::joinedSides(const Tile& tile, Point2 pos) const {
    CombinationSideFlags joined = None;
    for (const auto& [offset, side] : Neighbours) {
        const Point2 neighbour = pos + offset;
        if (IsCellContains(neighbour) ? tile.IsCombinationTile(GetTile(neighbour)) : mEdgeCombine)
            joined = joined | side;
    }
    return joined;
}

bool Map::GenerateIndices(Cell& cell) {
    const Tile* tile = cell.tile;
    const int parts =
        tile ? partsOf(joinedSides(*tile, cell.position), tile->combinationSideFlags) : partsOf(None, None);
    if (parts == cell.partsID)
        return false;
    if (cell.mChunk) {
        ComponentUtility::RecordObject(*cell.mChunk, "Update AutoTiles");
        cell.mChunk->dirty = true;
    }
    cell.partsID = parts;
    return true;
}

bool Map::retileAround(Point2 pos) {
    bool changed = false;
    for (const Neighbour& neighbour : Neighbours) {
        if (Cell* cell = GetCell(pos + neighbour.offset))
            changed |= GenerateIndices(*cell);
    }
    return changed;
}

bool Map::UpdateAutoTiles(const PointSet& points, bool aroundOnly) {
    PointSet affected = aroundOnly ? PointSet{} : points;
    for (const Point2 point : points) {
        for (const Neighbour& neighbour : Neighbours) {
            if (!points.contains(point + neighbour.offset))
                affected.insert(point + neighbour.offset);
        }
    }
    bool changed = false;
    for (const Point2 point : affected) {
        if (Cell* cell = GetCell(point))
            changed |= GenerateIndices(*cell);
    }
    return changed;
}

} // namespace Tessary
