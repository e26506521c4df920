/*
 * Maintains one polygon collider for many cells of a tile, as a set of cell positions and the
 * union of their outlines. Adding or removing a cell only changes the positions and sets the dirty
 * flag; `UpdateCollider` then looks up the cells on the map and rebuilds all paths. The positions
 * are held twice, in a list for order and in a hash for lookup, and both must change together.
 */
#include "tilemap/colliders/MapCollider.hpp"

#include "tilemap/Map.hpp"
#include "tilemap/colliders/Clipping.hpp"
#include "tilemap/editor/ComponentUtility.hpp"

namespace Tessary {

MapCollider& MapCollider::Create(Map& map, Point2 position, Tile& tile) {
    auto& merged = ComponentUtility::AddComponent<MapCollider>(map.Object());
    ComponentUtility::RecordObject(merged, "Create Map Collider");
    merged.mMap = &map;
    merged.mTile = &tile;
    merged.mPosition = position;
    // Comes after the map is set, as the new polygon collider takes its enabled state from there.
    merged.addPolygonCollider();
    return merged;
}

void MapCollider::addPolygonCollider() {
    mPolygonCollider = &ComponentUtility::AddComponent<PolygonCollider>(Object());
    mPolygonCollider->SetEnabled(mMap->IsEnabled());
    UpdateHideFlags();
}

void MapCollider::UpdateHideFlags() {
    pHideFlags.hiddenInPanel = true;
    if (mPolygonCollider)
        mPolygonCollider->pHideFlags.hiddenInPanel = true;
}

void MapCollider::AddCell(const Cell& cell) {
    if (ContainsCell(cell))
        return;
    ComponentUtility::RegisterCompleteObjectUndo(*this, "Add Cell");
    mCellPositions.push_back(cell.position);
    mPositionsHash.insert(cell.position);
    ComponentUtility::SetDirty(*this);
    dirty = true;
}

void MapCollider::RemoveCell(const Cell& cell) {
    ComponentUtility::RegisterCompleteObjectUndo(*this, "Add Cell");
    if (mPositionsHash.erase(cell.position) == 0)
        return;
    // Relies on the list holding each position that the hash held, since erasing at the end
    // iterator is undefined.
    mCellPositions.erase(std::ranges::find(mCellPositions, cell.position));
    ComponentUtility::SetDirty(*this);
    dirty = true;
}

Polygons MapCollider::memberOutlines() const {
    Polygons outlines;
    for (const Point2 position : mCellPositions) {
        const Cell* cell = mMap->GetCell(position);
        // A position whose cell or description is gone adds no outline.
        if (const TileColliderBase* description = cell ? cell->tileCollider() : nullptr)
            description->GetPolygons(Map::CellCenter(position), outlines);
    }
    return outlines;
}

void MapCollider::UpdateCollider() {
    if (!polygonCollider())
        addPolygonCollider();
    // If the tile or its description is gone, the material and trigger keep their last values.
    if (mTile && mTile->collider()) {
        mPolygonCollider->pMaterial = mTile->physicsMaterial();
        mPolygonCollider->SetTrigger(mTile->isTrigger());
    }
    // The outlines already include the cell centres and the tile's offset, so no offset is set on
    // the collider.
    mPolygonCollider->SetPaths(Unite(memberOutlines()));
}

void MapCollider::ChangeEnable(bool enable) {
    if (PolygonCollider* collider = polygonCollider())
        collider->SetEnabled(enable);
}

void MapCollider::DestroySubComponents() {
    if (PolygonCollider* collider = polygonCollider())
        ComponentUtility::Destroy(*collider);
    // `Destroy` and `OnDestroy` both lead here; a repeated call then finds nothing to destroy.
    mPolygonCollider = nullptr;
}

void MapCollider::Destroy() {
    if (IsDestroyed())
        return;
    DestroySubComponents();
    ComponentUtility::Destroy(*this);
}

} // namespace Tessary
