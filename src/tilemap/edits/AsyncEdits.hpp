#pragma once

#include "tilemap/edits/Async.hpp"
#include "tilemap/edits/Region.hpp"

namespace Tessary {

/// Puts one tile on listed positions, and auto-tiles what it has put when it ends or is stopped.
class PutTileAsync final : public Async {
public:
    PutTileAsync(Map& map, Tile* tile, int partsID, bool autoTiling, bool isCreateCellObject, std::string title,
                 std::string info);

    void Add(Point2 cellPos, Point2 tilePos) { mPositions.push_back({cellPos, tilePos}); }

private:
    int entryCount() const override { return static_cast<int>(mPositions.size()); }
    void step(Map& map, int index, int count) override;
    void finish(Map& map, int done, int count) override;
    void report(int done, int count);

    Ref<Tile> mTile;
    int mPartsID;
    bool mAutoTiling;
    bool mIsCreateCellObject;
    std::string mInfoText;
    Region mPositions;
    PointSet mPut;
};

/// Removes listed cells. One that has left the map by its turn is skipped, whatever lies in its place.
class RemoveTileAsync final : public Async {
public:
    RemoveTileAsync(Map& map, bool autoTiling, std::string title, std::string info);

    void Add(Cell& cell);

private:
    int entryCount() const override { return static_cast<int>(mCells.size()); }
    void step(Map& map, int index, int count) override;

    bool mAutoTiling;
    std::vector<Ref<Cell>> mCells;
};

/// Updates the colliders of listed cells and then repaints the map. It cannot be stopped.
class RefreshAsync final : public Async {
public:
    RefreshAsync(Map& map, std::string title, std::string info);

    void AddCell(Cell& cell);

private:
    int entryCount() const override { return static_cast<int>(mCells.size()); }
    void step(Map& map, int index, int count) override;
    void finish(Map& map, int done, int count) override;

    std::vector<Ref<Cell>> mCells;
};

} // namespace Tessary
