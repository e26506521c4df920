/*
 * Holds the edits that run one entry at a time, and the Map methods that create them. Each factory
 * gathers its positions or cells up front; the caller then drives the edit through Process and
 * MoveNext, which call step for each entry and finish at the end. AllClearAsync is the exception
 * and does its work at once. Cells are kept as handles, because the map may change between steps.
 */
#include "tilemap/edits/AsyncEdits.hpp"

#include "tilemap/Map.hpp"

#include <fmt/core.h>

namespace Tessary {
namespace {

/// 14400 becomes "14,400".
std::string grouped(int number) {
    // Recurses on the thousands, so 1234567 becomes grouped(1234) plus ",567", giving "1,234,567".
    // The zero padding keeps 14005 from turning into "14,5".
    return number < 1000 ? std::to_string(number) : fmt::format("{},{:03}", grouped(number / 1000), number % 1000);
}

std::unique_ptr<PutTileAsync> putting(Map& map, const Region& region, Tile* tile, int partsID, bool autoTiling,
                                      bool isCreateCellObject, const char* title) {
    auto edit = std::make_unique<PutTileAsync>(map, tile, partsID, autoTiling, isCreateCellObject, title, title);
    for (const auto& [cellPos, tilePos] : region)
        edit->Add(cellPos, tilePos);
    return edit;
}

std::unique_ptr<RemoveTileAsync> removing(Map& map, const Region& region, bool autoTiling, const char* title) {
    auto edit = std::make_unique<RemoveTileAsync>(map, autoTiling, title, title);
    for (const Placement& placement : region) {
        if (Cell* cell = map.GetCell(placement.cellPos))
            edit->Add(*cell);
    }
    return edit;
}

} // namespace

// The base gets an empty info, because report composes the text from mInfoText and the counts;
// info() stays empty until the first tile is put.
PutTileAsync::PutTileAsync(Map& map, Tile* tile, int partsID, bool autoTiling, bool isCreateCellObject,
                           std::string title, std::string info)
    : Async(map, {.discontinuable = true, .announces = true}, std::move(title), {}), mTile(tile), mPartsID(partsID),
      mAutoTiling(autoTiling), mIsCreateCellObject(isCreateCellObject), mInfoText(std::move(info)) {}

void PutTileAsync::step(Map& map, int index, int count) {
    const auto [cellPos, tilePos] = mPositions[index];
    map.PutTile(cellPos, mTile, mPartsID, tilePos, false, !mAutoTiling, mIsCreateCellObject);
    // Only positions already reached are collected, so a stopped edit auto-tiles just those.
    mPut.insert(cellPos);
    report(index + 1, count);
}

void PutTileAsync::finish(Map& map, int done, int count) {
    if (mAutoTiling)
        map.UpdateAutoTiles(mPut, false);
    // A further run through the same edit starts with an empty set; mPositions is kept.
    mPut.clear();
    // After a stop, done is below count, as in "Fill Tile : 1,200 cells out of 14,400 cells".
    report(done, count);
}

void PutTileAsync::report(int done, int count) {
    setInfo(fmt::format("{} : {} cells out of {} cells", mInfoText, grouped(done), grouped(count)));
}

RemoveTileAsync::RemoveTileAsync(Map& map, bool autoTiling, std::string title, std::string info)
    : Async(map, {.discontinuable = true, .announces = false}, std::move(title), std::move(info)),
      mAutoTiling(autoTiling) {}

void RemoveTileAsync::Add(Cell& cell) {
    mCells.emplace_back(&cell);
}

void RemoveTileAsync::step(Map& map, int index, int) {
    map.RemoveTile(mCells[index], mAutoTiling);
}

RefreshAsync::RefreshAsync(Map& map, std::string title, std::string info)
    : Async(map, {.discontinuable = false, .announces = true}, std::move(title), std::move(info)) {}

void RefreshAsync::AddCell(Cell& cell) {
    mCells.emplace_back(&cell);
}

void RefreshAsync::step(Map& map, int index, int) {
    // A cell destroyed since it was listed is passed over.
    if (Cell* cell = Live(mCells[index]))
        map.UpdateCollider(*cell);
}

void RefreshAsync::finish(Map& map, int, int) {
    map.SetDirty(true);
}

std::unique_ptr<PutTileAsync> Map::FillTileAsync(Point2 pos, int width, int height, Tile* tile, int partsID,
                                                 bool autoTiling, bool isCreateCellObject) {
    return putting(*this, RectangleRegion(*this, pos, width, height), tile, partsID, autoTiling, isCreateCellObject,
                   "Fill Tile");
}

std::unique_ptr<PutTileAsync> Map::BucketTileAsync(Point2 pos, Tile* tile, int partsID, bool autoTiling,
                                                   bool isCreateCellObject) {
    return putting(*this, FloodRegion(*this, pos), tile, partsID, autoTiling, isCreateCellObject, "Bucket Tile");
}

std::unique_ptr<RemoveTileAsync> Map::RemoveRectangleTileAsync(Point2 pos, int width, int height, bool autoTiling) {
    Region region = RectangleRegion(*this, pos, width, height);
    // Positions without a cell are dropped first, so a rectangle that holds no cells gives null
    // rather than an edit with nothing to do.
    std::erase_if(region, [this](const Placement& placement) { return !GetCell(placement.cellPos); });
    return region.empty() ? nullptr : removing(*this, region, autoTiling, "Erase Tile");
}

std::unique_ptr<RemoveTileAsync> Map::RemoveBucketTileAsync(Point2 pos, bool autoTiling) {
    // A seed without a tile would flood the empty area, so it gets an empty region instead. Unlike
    // the rectangle version, this answers an edit with no entries, not null.
    return removing(*this, GetTile(pos) ? FloodRegion(*this, pos) : Region{}, autoTiling, "Remove Bucket Tile");
}

std::unique_ptr<RefreshAsync> Map::RefreshAsync() {
    // The qualified name is needed because inside Map, RefreshAsync means this method and hides
    // the class.
    auto edit = std::make_unique<Tessary::RefreshAsync>(*this, "Refresh", "Refresh");
    for (Cell* cell : GetCells()) {
        if (IsUpdateCollider(*cell))
            edit->AddCell(*cell);
    }
    return edit;
}

std::unique_ptr<Async> Map::AllClearAsync() {
    // The map is already cleared on return, so there is no edit to step and callers must accept
    // null.
    AllClear();
    return nullptr;
}

} // namespace Tessary
