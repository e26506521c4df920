/*
 * Keeps a set's tile list and the index stored in each tile in step, and moves cells and stamps
 * over to this set's tiles. Insertion and removal both end in a renumbering, because `IndexOfTile`
 * trusts the stored index and does not search. Reattaching goes by index, so it waits in two
 * queues until the set is deserialized.
 */
#include "tilemap/TileSet.hpp"

#include "tilemap/Map.hpp"
#include "tilemap/editor/ComponentUtility.hpp"
#include "tilemap/edits/Stamp.hpp"

#include <stdexcept>

namespace Tessary {

Tile* TileSet::FindTile(std::string_view name) const {
    const auto found = std::ranges::find(mTiles, name, &Tile::name);
    return found == mTiles.end() ? nullptr : found->get();
}

Tile* TileSet::InsertTile(int index) {
    if (index < 0 || index > tileCount())
        throw std::out_of_range("no such place in the tile set");
    const ComponentUtility::Edit edit(*this, "Add Tile");
    mTiles.insert(mTiles.begin() + index, Tile::Create(*this));
    // Inserting at 1 among three tiles gives the new tile 1 and moves the old second and third to
    // 2 and 3.
    renumberFrom(index);
    return mTiles[index].get();
}

void TileSet::RemoveTile(Tile* tile) {
    const int index = IndexOfTile(tile);
    if (index < 0)
        return;
    const ComponentUtility::Edit edit(*this, "Remove Tile");
    tile->DestroySubComponent();
    mTiles.erase(mTiles.begin() + index);
    renumberFrom(index);
}

void TileSet::renumberFrom(int index) {
    for (; index < tileCount(); ++index)
        mTiles[index]->mIndex = index;
}

void TileSet::ReattachCell(Cell& cell) {
    if (!mDeserialized) {
        mAttachCells.emplace_back(&cell);
        return;
    }
    const int index = cell.tile ? cell.tile->mIndex : cell.tileIDObsolete;
    cell.tile = GetTile(index);
    if (cell.tile)
        cell.tileIDObsolete = index;
    if (cell.map)
        cell.map->SetDirty(false);
}

void TileSet::ReattachStamp(Stamp& stamp) {
    if (!mDeserialized) {
        mAttachStamps.emplace_back(&stamp);
        return;
    }
    for (const auto& entry : stamp.cells) {
        // An entry without a tile stays so: unlike a cell, it has no index to fall back on here.
        if (entry->tile)
            entry->tile = GetTile(entry->tile->mIndex);
    }
    if (stamp.map)
        stamp.map->SetDirty(false);
}

void TileSet::OnAfterDeserialize() {
    // Set before the queues are drained, or the calls below would queue the same work again.
    mDeserialized = true;
    for (Cell* cell : std::exchange(mAttachCells, {})) {
        if (cell)
            ReattachCell(*cell);
    }
    for (Stamp* stamp : std::exchange(mAttachStamps, {})) {
        if (stamp)
            ReattachStamp(*stamp);
    }
}

} // namespace Tessary
