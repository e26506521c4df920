/*
 * Chooses which piece of an auto-tile each quarter of a cell shows, judging by the eight cells
 * around it. joinedSides gathers the joining neighbours as flags, lookUpParts turns the flags into
 * four packed parts, and GenerateIndices stores these in the cell and marks its chunk dirty when
 * they differ. Parts depend on neighbouring tiles and not on neighbouring parts, so an edit
 * affects one ring of cells and the order of visits is free. The new tiles must be in place before
 * retileAround or UpdateAutoTiles runs.
 */
#include "tilemap/Map.hpp"

#include "tilemap/Chunk.hpp"
#include "tilemap/Quarter.hpp"
#include "tilemap/editor/ComponentUtility.hpp"

#include <array>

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
constexpr int partOf(CombinationSideFlags joined, CombinationSideFlags allowed) {
    constexpr auto vertical = Y == 0 ? TopCenter : BottomCenter;
    constexpr auto horizontal = X == 0 ? CenterLeft : CenterRight;
    constexpr auto diagonal = Y == 0 ? (X == 0 ? TopLeft : TopRight) : (X == 0 ? BottomLeft : BottomRight);

    // The order of the tests decides. In the top left quarter of a tile that allows every side,
    // TopCenter and CenterLeft joined give InnerCorner, TopLeft on top of them gives Fill, and
    // TopCenter alone gives Vertical.
    if (Has(joined, vertical | horizontal | diagonal) && Has(allowed, vertical | horizontal))
        return Part::Fill;
    // Here the tile is asked for the diagonal alone, so one that allows TopLeft but not TopCenter
    // shows InnerCorner even when all three sides join.
    if (Has(joined, vertical | horizontal) && Has(allowed, diagonal))
        return Part::InnerCorner;
    if (Has(joined, vertical) && Has(allowed, vertical))
        return Part::Vertical;
    if (Has(joined, horizontal) && Has(allowed, horizontal))
        return Part::Horizontal;
    return Part::OuterCorner;
}

constexpr int partsOf(CombinationSideFlags joined, CombinationSideFlags allowed) {
    int parts = Cell::SetPartsIndex(0, 0, 0, partOf<0, 0>(joined, allowed));
    parts = Cell::SetPartsIndex(parts, 1, 0, partOf<1, 0>(joined, allowed));
    parts = Cell::SetPartsIndex(parts, 0, 1, partOf<0, 1>(joined, allowed));
    return Cell::SetPartsIndex(parts, 1, 1, partOf<1, 1>(joined, allowed));
}

/// By the joined sides, for the usual tile that accepts them all.
constexpr auto UsualParts = [] {
    // One entry for each of the 256 flag combinations. Packed parts have to fit in 16 bits, since
    // the cast below drops higher ones.
    std::array<std::uint16_t, static_cast<unsigned>(All) + 1> parts{};
    for (unsigned joined = 0; joined < parts.size(); ++joined)
        parts[joined] = static_cast<std::uint16_t>(partsOf(CombinationSideFlags{joined}, All));
    return parts;
}();

int lookUpParts(CombinationSideFlags joined, CombinationSideFlags allowed) {
    return allowed == All ? UsualParts[static_cast<unsigned>(joined)] : partsOf(joined, allowed);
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
    // This runs five times for each tile of a floor, nearly always away from the edge and for a tile without a group.
    if (tile.combinationGroupName.empty() && pos.IsInsideRect(1, 1, mWidth - 2, mHeight - 2)) {
        // Within this rectangle, x from 1 to 3 in a map 5 wide, all eight neighbours have slots,
        // so plain offsets replace the bounds checks. Without a group IsCombinationTile accepts
        // just the tile itself, which comparing ids reproduces.
        Cell* const* centre = &cellDic()[slotOf(pos)];
#pragma GCC unroll 8
        for (const auto& [offset, side] : Neighbours) {
            const Cell* cell = centre[offset.y * mWidth + offset.x];
            joined = joined | (cell && cell->tile.InstanceId() == tile.InstanceId() ? side : None);
        }
        return joined;
    }
    for (const auto& [offset, side] : Neighbours) {
        const Point2 neighbour = pos + offset;
        // Beyond the map mEdgeCombine decides; for the cell at (0, 0) that settles five of the
        // eight sides.
        if (IsCellContains(neighbour) ? tile.IsCombinationTile(GetTile(neighbour)) : mEdgeCombine)
            joined = joined | side;
    }
    return joined;
}

bool Map::GenerateIndices(Cell& cell) {
    const Tile* tile = cell.tile;
    const int parts =
        tile ? lookUpParts(joinedSides(*tile, cell.position), tile->combinationSideFlags) : partsOf(None, None);
    // Equal parts end here, so an unaffected cell doesn't cause its chunk's mesh to be rebuilt.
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
        // `|=` keeps calling GenerateIndices after the first change, where `||` would skip the
        // remaining cells.
        if (Cell* cell = GetCell(pos + neighbour.offset))
            changed |= GenerateIndices(*cell);
    }
    return changed;
}

bool Map::UpdateAutoTiles(const PointSet& points, bool aroundOnly) {
    PointSet affected = aroundOnly ? PointSet{} : points;
    for (const Point2 point : points) {
        for (const Neighbour& neighbour : Neighbours) {
            // For the points (0, 0) and (1, 0) the ring has 10 positions, and without aroundOnly
            // the set holds 12. A neighbour shared by several points is visited once.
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
