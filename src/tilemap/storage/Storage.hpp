#pragma once

#include "tilemap/Fwd.hpp"

#include <memory>
#include <string>
#include <string_view>

/// Tile sets and maps as JSON, for editing tools; the game builds its own at run time. What is an asset of its own,
/// a set's material and a map's set, is handed to the reader. Data of an older version is upgraded on the next frame.
namespace Tessary::Storage {

/// The tiles' components are the user's to store.
std::string Write(const TileSet& tileSet);
/// None for a text that is no tile set. Physics materials of one name become one.
std::shared_ptr<TileSet> ReadTileSet(std::string_view json, std::shared_ptr<Material> material);

/// Colliders are not stored: the reader makes them from the tiles' descriptions.
std::string Write(const Map& map);
/// Adds the map to `object`. None, with the object untouched, for a text that is no sound map.
Map* ReadMap(std::string_view json, std::shared_ptr<TileSet> tileSet, GameObject& object);

} // namespace Tessary::Storage
