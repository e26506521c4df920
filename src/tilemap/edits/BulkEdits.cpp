/*
 * Fills and clears whole regions of a map in one call, and copies one map into another. The public
 * methods choose a rectangle or a flood as the region and pass it to putAll or removeAll, which go
 * through it position by position and answer whether something changed. Auto-tiling needs the bare
 * positions, which pointsOf extracts.
 */
#include "tilemap/Map.hpp"

#include "tilemap/editor/ComponentUtility.hpp"
#include "tilemap/edits/Region.hpp"
#include "tilemap/edits/Stamp.hpp"

namespace Tessary {
namespace {

PointSet pointsOf(const Region& region) {
    PointSet points;
    for (const Placement& placement : region)
        points.insert(placement.cellPos);
    return points;
}

/// Auto-tiles once, at the end, and then counts as a change in any case.
bool putAll(Map& map, const Region& region, Tile* tile, int partsID, bool autoTiling, bool isCreateCellObject) {
    // Without a tile or a position on the map nothing is touched, and the answer is false even
    // when auto-tiling is on.
    if (!tile || region.empty())
        return false;
    bool changed = autoTiling;
    for (const auto& [cellPos, tilePos] : region)
        changed |= map.PutTile(cellPos, tile, partsID, tilePos, false, !autoTiling, isCreateCellObject);
    if (autoTiling)
        map.UpdateAutoTiles(pointsOf(region), false);
    return changed;
}

bool removeAll(Map& map, const Region& region, bool autoTiling) {
    bool removed = false;
    for (const Placement& placement : region)
        removed |= map.RemoveTile(placement.cellPos, autoTiling);
    return removed;
}

} // namespace

bool Map::FillTile(Point2 pos, int width, int height, Tile* tile, int partsID, bool autoTiling,
                   bool isCreateCellObject) {
    return putAll(*this, RectangleRegion(*this, pos, width, height), tile, partsID, autoTiling, isCreateCellObject);
}

bool Map::BucketTile(Point2 pos, Tile* tile, int partsID, bool autoTiling, bool isCreateCellObject) {
    return putAll(*this, FloodRegion(*this, pos), tile, partsID, autoTiling, isCreateCellObject);
}

bool Map::RemoveRectangleTile(Point2 pos, int width, int height, bool autoTiling) {
    return removeAll(*this, RectangleRegion(*this, pos, width, height), autoTiling);
}

bool Map::RemoveBucketTile(Point2 pos, bool autoTiling) {
    // From a seed without a tile the flood would gather empty positions, so there is nothing to
    // remove.
    if (!GetTile(pos))
        return false;
    // The region is taken before the removal, since the flood compares tiles that are about to
    // disappear. It is used again afterwards to auto-tile once for the whole area instead of at
    // each removed cell.
    const Region region = FloodRegion(*this, pos);
    const bool removed = removeAll(*this, region, false);
    if (autoTiling)
        UpdateAutoTiles(pointsOf(region), false);
    return removed;
}

void Map::Copy(const Map& source) {
    // Copying a map onto itself would clear the source before it is read.
    if (&source == this)
        return;
    AllClear();
    mStamps.clear();
    setSize({source.mWidth, source.mHeight});
    mTileSet = source.mTileSet;
    mSortingLayerID = source.mSortingLayerID;
    mSortingOrder = source.mSortingOrder;
    color = source.color;
    for (const Cell* cell : source.GetCells())
        AdoptCell(std::make_unique<Cell>(*this, *cell));
    UpdateMapCollider();

    const ComponentUtility::Edit edit(*this, "Map Copy");
    // Each stamp is built anew with this map as its owner.
    for (const auto& stamp : source.mStamps)
        mStamps.push_back(std::make_unique<Stamp>(*this, *stamp));
}

} // namespace Tessary
