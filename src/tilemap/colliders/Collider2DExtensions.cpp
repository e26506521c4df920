/*
 * Finds the cell or tile behind a collider, first through the cell that holds it and then, for a
 * polygon, through merged colliders.
 */
#include "tilemap/colliders/Collider2DExtensions.hpp"

#include "tilemap/Map.hpp"
#include "tilemap/colliders/MapCollider.hpp"

namespace Tessary::Collider2DExtensions {

Cell* GetCell(const Collider& collider) {
    return Map::FindCell(collider);
}

Tile* GetTile(const Collider& collider) {
    if (const Cell* cell = GetCell(collider))
        return cell->tile;
    const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider);
    if (!polygon)
        return nullptr;
    // A merged polygon collider is added to its map's object, so the maps there are the ones to
    // ask.
    for (const Map* map : collider.Object().GetAll<Map>()) {
        if (const MapCollider* merged = map->GetMapCollider(*polygon))
            return merged->tile();
    }
    return nullptr;
}

} // namespace Tessary::Collider2DExtensions
