/*
 * Gives the cells of a map their physics shapes, either a collider per cell or a share in a merged
 * one. `UpdateCollider` takes the cell out of the merged collider that holds it, picks a case from
 * the tile's description, and lets `setCollider` swap the result in. Merged colliders are only
 * marked dirty as cells join and leave, and `UpdateMapCollider` rebuilds them later in one pass. A
 * dictionary built at the first lookup leads from a cell's own collider back to the cell.
 */
#include "tilemap/Map.hpp"

#include "tilemap/CellObject.hpp"
#include "tilemap/Chunk.hpp"
#include "tilemap/colliders/MapCollider.hpp"
#include "tilemap/editor/ComponentUtility.hpp"

namespace Tessary {
namespace {

constexpr std::string_view UpdateAction = "Update Collider";

// Passes over handles whose collider is gone, so the test sees live ones only.
template <class Test>
MapCollider* firstThat(const std::vector<Ref<MapCollider>>& mapColliders, Test test) {
    for (const auto& handle : mapColliders) {
        if (MapCollider* merged = Live(handle); merged && test(*merged))
            return merged;
    }
    return nullptr;
}

} // namespace

bool Map::IsCombinableCollider(const TileColliderBase& tileCollider) {
    return tileCollider.isCombine && tileCollider.HasPolygons();
}

bool Map::UpdateCollider(Cell& cell) {
    // Null for a cell that wants no collider. Such a cell must still go on while merged colliders
    // exist, since one of them may list it from the time it had a tile.
    const TileColliderBase* description = cell.tileCollider();
    // Most cells of a floor neither have a collider nor want one.
    if (!description && !cell.collider && mMapColliders.empty())
        return false;
    // Needed in every case, as the cell may now hold another tile and so belong to another merged
    // collider or to none.
    if (MapCollider* merged = GetMapCollider(cell))
        merged->RemoveCell(cell);

    Collider* const previous = Live(cell.collider);
    Collider* next = nullptr;
    bool changed = false;
    if (!description) {
        changed = previous != nullptr;
    } else if (CellObject* cellObject = cell.cellObject()) {
        // The collider sits on the cell's own object, so its position there is zero. On the map's
        // object it needs the cell's centre.
        next = &description->UpdateCollider(previous, cellObject->Object(), {}, true, changed);
    } else if (IsCombinableCollider(*description)) {
        // `next` stays null, so `setCollider` below destroys a collider that the cell had to
        // itself.
        joinMapCollider(cell);
        changed = true;
    } else {
        next = &description->UpdateCollider(previous, Object(), CellCenter(cell.position), false, changed);
        // A new collider takes on the map's enabled state; one that was kept is left as it is.
        if (next != previous)
            next->SetEnabled(IsEnabled());
    }
    setCollider(cell, next);
    return changed;
}

/// Destroys the collider that it replaces.
void Map::setCollider(Cell& cell, Collider* collider) {
    if (cell.collider == collider)
        return;
    // The old id must come out before the handle is overwritten below. Until the first lookup
    // there is no dictionary to keep current.
    if (mColliderCellDic) {
        mColliderCellDic->erase(cell.collider.InstanceId());
        if (collider)
            mColliderCellDic->emplace(collider->InstanceId(), &cell);
    }
    if (Collider* previous = Live(cell.collider))
        ComponentUtility::Destroy(*previous);
    const ComponentUtility::Edit edit(*cell.mChunk, UpdateAction);
    cell.collider = collider;
}

void Map::joinMapCollider(Cell& cell) {
    // With splitting, the cell at (35, 18) gets the key (2, 1), as a block is 16 cells wide.
    // Without it, the tile's cells share the key (0, 0) wherever they lie.
    const Point2 key = cell.tileCollider()->isSplitMapCollider ? MapCollider::CellToColliderPos(cell) : Point2::zero;
    MapCollider* merged = GetMapCollider(key, cell.tile);
    if (!merged) {
        merged = &MapCollider::Create(*this, key, *cell.tile);
        ComponentUtility::RegisterCompleteObjectUndo(*this, UpdateAction);
        mMapColliders.emplace_back(merged);
    }
    merged->AddCell(cell);
}

void Map::releaseCollider(Cell& cell) {
    setCollider(cell, nullptr);
    MapCollider* merged = GetMapCollider(cell);
    if (!merged)
        return;
    // The merged collider is found by the cell's position, so the lookup has to come before this
    // removal. The last cell to leave takes the merged collider with it.
    merged->RemoveCell(cell);
    if (!merged->hasCells()) {
        ComponentUtility::RegisterCompleteObjectUndo(*this, "Remove Tile");
        destroyMapCollider(*merged);
    }
}

void Map::destroyMapCollider(MapCollider& merged) {
    std::erase(mMapColliders, &merged);
    merged.Destroy();
}

bool Map::IsUpdateCollider(const Cell& cell) const {
    const TileColliderBase* description = cell.tileCollider();
    // Without a description there is work only if a collider of either sort is left to remove.
    if (!description)
        return Live(cell.collider) || GetMapCollider(cell);
    return IsCombinableCollider(*description) ||
           description->IsUpdateCollider(Live(cell.collider), CellCenter(cell.position));
}

bool Map::Refresh() {
    bool changed = false;
    for (const Chunk* chunk : mChunks) {
        // The call stands to the right of `|=` so that it runs for each cell; `||` would stop
        // updating after the first change.
        for (const auto& cell : chunk->cells())
            changed |= UpdateCollider(*cell);
    }
    SetDirty(true);
    return changed;
}

void Map::UpdateMapCollider() {
    for (auto handle = mMapColliders.rbegin(); handle != mMapColliders.rend(); ++handle) {
        // The map's flag forces a rebuild of all merged colliders, their own flag of just the one.
        if (MapCollider* merged = Live(*handle); merged && (mDirtyMapCollider || merged->dirty)) {
            merged->UpdateCollider();
            merged->dirty = false;
        }
    }
    mDirtyMapCollider = false;
}

Cell* Map::GetCellFromCollider(const Collider& collider) const {
    if (!mColliderCellDic) {
        mColliderCellDic.emplace();
        for (Cell* cell : GetCells()) {
            if (cell->collider)
                mColliderCellDic->emplace(cell->collider.InstanceId(), cell);
        }
    }
    // A merged collider is not found here, because only colliders that cells hold themselves are
    // entered.
    const auto found = mColliderCellDic->find(collider.InstanceId());
    return found == mColliderCellDic->end() ? nullptr : found->second.Get();
}

MapCollider* Map::GetMapCollider(const Cell& cell) const {
    return firstThat(mMapColliders, [&](const MapCollider& merged) { return merged.ContainsCell(cell); });
}

MapCollider* Map::GetMapCollider(Point2 position, const Tile* tile) const {
    return firstThat(mMapColliders,
                     [&](const MapCollider& merged) { return merged.position() == position && merged.tile() == tile; });
}

MapCollider* Map::GetMapCollider(const PolygonCollider& polygonCollider) const {
    return firstThat(mMapColliders,
                     [&](const MapCollider& merged) { return merged.polygonCollider() == &polygonCollider; });
}

} // namespace Tessary
