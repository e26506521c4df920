/*
 * Saves a map as JSON and rebuilds it, by way of plain records whose `Fields` methods name the
 * keys. On the way out the `store` overloads copy cells and stamps into the records and turn tile
 * pointers into indices in their set. On the way in the text is parsed and checked by `isSound`
 * before a map is added to the object. The `restore` overloads then resolve the indices through
 * the map, so it must have its size and its set before the first of them runs.
 */
#include "tilemap/storage/Storage.hpp"

#include "engine/storage/Json.hpp"
#include "tilemap/CellObject.hpp"
#include "tilemap/Chunk.hpp"
#include "tilemap/Map.hpp"
#include "tilemap/Quarter.hpp"
#include "tilemap/editor/DelayCall.hpp"
#include "tilemap/edits/Stamp.hpp"
#include "tilemap/storage/StoredColor.hpp"

namespace Tessary::Storage {
namespace {

/// A map keeps a slot for every position, so a damaged size must not reach it.
constexpr int LargestSide = 4096;
// The longest colour list that `restore` can spread over a cell.
constexpr std::size_t VerticesPerCell = std::size(Quarters) * Quarter::VertexCount;

/// Of a map or of a stamp.
struct StoredCell {
    Point2 position;
    int tile = -1; ///< The index in the set.
    int tileIDObsolete = 0;
    Point2 tilePos;
    int partsID = 0;
    // Empty for a cell without colours of its own, else quarter by quarter in the order of
    // `Quarters`.
    std::vector<StoredColor> vertexColors;
    // Only the fact is stored; `restore` creates a new object at the cell's position.
    bool hasCellObject = false;

    // The keys are the stored format: a member can be renamed freely, but with a changed key the
    // texts already written no longer match.
    void Fields(auto& field) {
        field("position", position);
        field("tile", tile);
        field("tileIDObsolete", tileIDObsolete);
        field("tilePos", tilePos);
        field("partsID", partsID);
        field("_VertexColors", vertexColors);
        field("_HasCellObject", hasCellObject);
    }
};

using StoredCells = std::vector<StoredCell>;

// Its cells use position, tile, tilePos and partsID; the other members of `StoredCell` keep their
// defaults.
struct StoredStamp {
    int width = 0;
    int height = 0;
    StoredCells cells;

    void Fields(auto& field) {
        field("width", width);
        field("height", height);
        field("cells", cells);
    }
};

struct StoredMap {
    int width = Map::DefaultSize;
    int height = Map::DefaultSize;
    StoredCells flatCells; ///< Only before the current version.
    // One list per chunk. Reading does not rely on the grouping, as the map adopts the cells one
    // at a time.
    std::vector<StoredCells> chunks;
    std::vector<StoredStamp> stamps;
    int sortingLayerID = 0;
    int sortingOrder = 0;
    StoredColor color;
    bool edgeCombine = true;
    int serializeVersion = 0;

    void Fields(auto& field) {
        field("_Width", width);
        field("_Height", height);
        field("_Cells", flatCells);
        field("_Chunks", chunks);
        field("_Stamps", stamps);
        field("_SortingLayerID", sortingLayerID);
        field("_SortingOrder", sortingOrder);
        field("_Color", color);
        field("_EdgeCombine", edgeCombine);
        field("_SerializeVersion", serializeVersion);
    }
};

// The index counts in the tile's own set; -1 stands for a cell without a tile.
int indexOf(const Tile* tile) {
    return tile ? tile->tileSet()->IndexOfTile(tile) : -1;
}

// Null for a map without a set, so its cells are restored without tiles.
Tile* tileAt(const Map& map, int index) {
    return map.tileSet() ? map.tileSet()->GetTile(index) : nullptr;
}

StoredCell store(const Cell& cell) {
    StoredCell stored{cell.position, indexOf(cell.tile), cell.tileIDObsolete, cell.tilePos, cell.partsID};
    stored.hasCellObject = cell.cellObject() != nullptr;
    for (const Quarter quarter : Quarters) {
        // The test for colours sits in the loop condition, so a cell without them leaves the list
        // empty and `restore` sets none.
        for (int i = 0; cell.hasVertexColors() && i < Quarter::VertexCount; ++i)
            stored.vertexColors.emplace_back(cell.GetVertexColor(quarter.x, quarter.y, i));
    }
    return stored;
}

StoredCells store(const std::vector<std::unique_ptr<Cell>>& cells) {
    StoredCells stored;
    for (const auto& cell : cells)
        stored.push_back(store(*cell));
    return stored;
}

// The 0 fills tileIDObsolete, which a stamp's cell does not have.
StoredStamp store(const Stamp& stamp) {
    StoredStamp stored{stamp.width, stamp.height};
    for (const auto& entry : stamp.cells)
        stored.cells.push_back({entry->position, indexOf(entry->tile), 0, entry->tilePos, entry->partsID});
    return stored;
}

// The caller decides where the cell goes: among the obsolete ones or into a chunk.
std::unique_ptr<Cell> restore(const StoredCell& stored, Map& map) {
    auto cell = std::make_unique<Cell>(&map, stored.position, tileAt(map, stored.tile));
    cell->tileIDObsolete = stored.tileIDObsolete;
    cell->tilePos = stored.tilePos;
    cell->partsID = stored.partsID;
    for (int entry = 0; entry < std::ssize(stored.vertexColors); ++entry) {
        // Undoes the order of `store`: entry VertexCount + 1 is vertex 1 of the second quarter.
        // The index stays within `Quarters` only because `isDrawable` has limited the list.
        const Quarter quarter = Quarters[entry / Quarter::VertexCount];
        cell->SetVertexColor(quarter.x, quarter.y, entry % Quarter::VertexCount, stored.vertexColors[entry]);
    }
    if (stored.hasCellObject)
        cell->SetCellObject(&CellObject::Create(map, stored.position));
    return cell;
}

std::unique_ptr<Stamp> restore(const StoredStamp& stored, const Map& map) {
    auto stamp = std::make_unique<Stamp>();
    stamp->width = stored.width;
    stamp->height = stored.height;
    for (const StoredCell& cell : stored.cells) {
        const Stamp::Cell entry{cell.position, tileAt(map, cell.tile), cell.tilePos, cell.partsID};
        // Each entry is allocated anew, so a stamp that was read shares none with another until it
        // is copied.
        stamp->cells.push_back(std::make_shared<Stamp::Cell>(entry));
    }
    return stamp;
}

// A colour list may be shorter than the limit, in which case the remaining vertices are not set.
// The part index must be below Part::Count in every quarter.
bool isDrawable(const StoredCell& cell) {
    const auto hasPart = [&](Quarter q) { return Cell::GetPartsIndex(cell.partsID, q.x, q.y) < Part::Count; };
    return cell.vertexColors.size() <= VerticesPerCell && std::ranges::all_of(Quarters, hasPart);
}

/// Every cell lies on the map, alone in its place, and can be drawn.
bool isSound(const StoredMap& map) {
    // One set serves the flat cells and all chunks, so a position that turns up twice is refused
    // even if the two lie in different lists.
    PointSet taken;
    const auto fit = [&](const StoredCells& cells) {
        return std::ranges::all_of(cells, [&](const StoredCell& cell) {
            return cell.position.IsInsideRect(0, 0, map.width, map.height) && taken.insert(cell.position).second &&
                   isDrawable(cell);
        });
    };
    // The upper bound is excluded, hence the + 1: a side of 4096 passes and 4097 does not. The
    // size is tested before the cells that are measured against it.
    return Point2{map.width, map.height}.IsInsideRect(0, 0, LargestSide + 1, LargestSide + 1) && fit(map.flatCells) &&
           std::ranges::all_of(map.chunks, fit);
}

} // namespace

// Cells still waiting for their upgrade are written along with the version, so a map saved before
// that frame can be upgraded after the next reading.
std::string Write(const Map& map) {
    StoredMap stored{.width = map.width(),
                     .height = map.height(),
                     .flatCells = store(map.obsolete.cells),
                     .sortingLayerID = map.sortingLayerID(),
                     .sortingOrder = map.sortingOrder(),
                     .color = map.color,
                     .edgeCombine = map.edgeCombine(),
                     .serializeVersion = map.serializeVersion};
    for (int index = 0; index < map.chunkCount(); ++index)
        stored.chunks.push_back(store(map.GetChunk(index)->cells()));
    for (int index = 0; index < map.stampCount(); ++index)
        stored.stamps.push_back(store(*map.GetStamp(index)));
    return Json::Write(stored);
}

Map* ReadMap(std::string_view json, std::shared_ptr<TileSet> tileSet, GameObject& object) {
    const auto stored = Json::Read<StoredMap>(json);
    if (!stored || !isSound(*stored))
        return nullptr;

    Map& map = object.Add<Map>();
    map.Resize(stored->width, stored->height, Map::HorizontalPivot::Left, Map::VerticalPivot::Bottom);
    map.SetTileSet(std::move(tileSet));
    map.SetSortingLayerID(stored->sortingLayerID);
    map.SetSortingOrder(stored->sortingOrder);
    map.SetEdgeCombine(stored->edgeCombine);
    map.color = Color(stored->color);
    map.serializeVersion = stored->serializeVersion;
    // Cells in the old layout are only parked here; they are not adopted into chunks.
    for (const StoredCell& cell : stored->flatCells)
        map.obsolete.cells.push_back(restore(cell, map));
    for (const StoredCells& chunk : stored->chunks) {
        for (const StoredCell& cell : chunk)
            map.AdoptCell(restore(cell, map));
    }
    for (const StoredStamp& stamp : stored->stamps)
        map.AddStamp(restore(stamp, map));
    // Tiles of the oldest version get their collider descriptions only on the next frame.
    DelayCall::AddListener([handle = Ref<Map>(&map)] {
        // The map may be destroyed before the next frame; the handle is then empty and nothing
        // happens.
        if (handle)
            handle->Refresh();
    });
    return &map;
}

} // namespace Tessary::Storage
