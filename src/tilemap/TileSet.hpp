#pragma once

#include "tilemap/Tile.hpp"

namespace Tessary {

/// A sheet and the tiles cut from it. A tile's index is its identity when a map changes over to another set.
class TileSet : public Entity {
public:
    /// Its texture is the sheet, and its colour tints every map that uses the set.
    std::shared_ptr<Material> material;

    int tileCount() const { return static_cast<int>(mTiles.size()); }
    /// None for an index outside the set.
    Tile* GetTile(int index) const { return index >= 0 && index < tileCount() ? mTiles[index].get() : nullptr; }
    Tile* FindTile(std::string_view name) const;
    /// -1 for a tile that the set does not list.
    int IndexOfTile(const Tile* tile) const { return tile && tile->mTileSet == this ? tile->mIndex : -1; }

    Tile* AddTile() { return InsertTile(tileCount()); }
    /// Throws `std::out_of_range` unless the index is 0 to `tileCount`.
    Tile* InsertTile(int index);
    /// Cells and stamps that held the tile are left with none.
    void RemoveTile(Tile* tile);

    /// Each swaps the tiles for this set's tiles of the same index, or for none. They only queue the work until
    /// `OnAfterDeserialize`, which a set made at run time never sees.
    void ReattachCell(Cell& cell);
    void ReattachStamp(Stamp& stamp);
    /// To be called once a stored set has all its tiles.
    void OnAfterDeserialize();

private:
    void renumberFrom(int index);

    std::vector<std::unique_ptr<Tile>> mTiles;
    bool mDeserialized = false;
    std::vector<Ref<Cell>> mAttachCells;
    std::vector<Ref<Stamp>> mAttachStamps;
};

} // namespace Tessary
