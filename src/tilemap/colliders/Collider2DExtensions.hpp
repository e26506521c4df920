#pragma once

#include "tilemap/Fwd.hpp"

/// From a collider that was hit back to the map. None for a collider that belongs to no map.
namespace Tessary::Collider2DExtensions {

/// None for a merged collider too, which stands for many cells.
Cell* GetCell(const Collider& collider);
Tile* GetTile(const Collider& collider);

} // namespace Tessary::Collider2DExtensions
