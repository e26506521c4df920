/*
 * Captures a part of a map as a stamp and puts it back elsewhere. CreateStamp stores the cells
 * relative to the chosen corner, and PutStamp adds the target position to them again. The map owns
 * its stamps, and callers hold plain pointers or references.
 */
#include "tilemap/edits/Stamp.hpp"

#include "tilemap/Map.hpp"
#include "tilemap/editor/ComponentUtility.hpp"
#include "tilemap/edits/Region.hpp"

namespace Tessary {

// The entries are held by shared pointers, so both stamps refer to the same ones.
Stamp::Stamp(Map& owner, const Stamp& stamp)
    : map(&owner), width(stamp.width), height(stamp.height), cells(stamp.cells) {}

Stamp* Map::GetStamp(int index) const {
    return index >= 0 && index < stampCount() ? mStamps[index].get() : nullptr;
}

int Map::IndexOfStamp(const Stamp* stamp) const {
    const auto found = std::ranges::find(mStamps, stamp, &std::unique_ptr<Stamp>::get);
    return found == mStamps.end() ? -1 : static_cast<int>(found - mStamps.begin());
}

Stamp* Map::CreateStamp(Point2 pos, int width, int height) {
    auto stamp = std::make_unique<Stamp>();
    // Cut off at the map's edge: on a map 10 wide, pos.x 7 and width 5 give 3.
    stamp->width = std::min(width, mWidth - pos.x);
    stamp->height = std::min(height, mHeight - pos.y);
    for (const Placement& placement : RectangleRegion(*this, pos, width, height)) {
        if (const Cell* cell = GetCell(placement.cellPos)) {
            const Stamp::Cell entry{cell->position - pos, cell->tile, cell->tilePos, cell->partsID};
            stamp->cells.push_back(std::make_shared<Stamp::Cell>(entry));
        }
    }
    // An area without cells adds no stamp and answers null.
    if (stamp->cells.empty())
        return nullptr;
    return &AddStamp(std::move(stamp));
}

Stamp& Map::AddStamp(std::unique_ptr<Stamp> stamp) {
    const ComponentUtility::Edit edit(*this, "Add Stamp");
    stamp->map = this;
    return *mStamps.emplace_back(std::move(stamp));
}

void Map::RemoveStamp(const Stamp* stamp) {
    const ComponentUtility::Edit edit(*this, "Remove Stamp");
    // Erasing destroys the stamp, so pointers to it are invalid afterwards. A stamp that isn't in
    // the list changes nothing.
    if (const int index = IndexOfStamp(stamp); index >= 0)
        mStamps.erase(mStamps.begin() + index);
}

bool Map::PutStamp(Point2 pos, const Stamp& stamp, bool autoTiling, bool isCreateCellObject) {
    PointSet stamped;
    for (const auto& entry : stamp.cells) {
        const Point2 target = pos + entry->position;
        if (!entry->tile || !IsCellContains(target))
            continue;
        // PutTile has to stand first, or auto-tiling would short-circuit it. With auto-tiling a
        // position counts even if PutTile reports no change, so it is still included in the update
        // below.
        if (PutTile(target, entry->tile, entry->partsID, entry->tilePos, false, true, isCreateCellObject) || autoTiling)
            stamped.insert(target);
    }
    if (autoTiling)
        UpdateAutoTiles(stamped, true);
    return !stamped.empty();
}

} // namespace Tessary
