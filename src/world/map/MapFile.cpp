/*
 * Looks up tiles and layers by a linear search that gives the first match or null.
 */
#include "world/map/MapFile.hpp"

#include <algorithm>

namespace Deepcall {
namespace {

template <class Tile>
const Tile* findAt(const std::vector<Tile>& tiles_, int x_, int y_) {
    const auto found =
        std::ranges::find_if(tiles_, [=](const Tile& tile) { return tile.pXLoc == x_ && tile.pYLoc == y_; });
    // The pointer leads into the searched vector, so it holds only until that vector is changed or
    // destroyed.
    return found == tiles_.end() ? nullptr : &*found;
}

} // namespace

const MapFile::Tileset::Tile* MapFile::Tileset::GetTile(int x_, int y_) const {
    return findAt(pTiles, x_, y_);
}

const MapFile::Layer::Tile* MapFile::Layer::GetTile(int x_, int y_) const {
    return findAt(pTiles, x_, y_);
}

const MapFile::Layer* MapFile::GetLayerWithName(std::string_view name_) const {
    const auto found = std::ranges::find(pLayers, name_, &Layer::pName);
    return found == pLayers.end() ? nullptr : &*found;
}

} // namespace Deepcall
