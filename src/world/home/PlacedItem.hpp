#pragma once

#include "core/state/GameItem.hpp"
#include "masterdata/Addon.hpp"

/// Where an item of the house floor stands and what it counts as. Cells count their rows from the top.
namespace Deepcall::PlacedItem {

using Cell = glm::ivec2;

inline Cell GetCell(const GameItem& item_) {
    return Cell(item_.pLocation.x, item_.pLocation.y);
}

/// `None` for anything but an addon.
Master::Addon::Category GetCategory(const GameItem& item_);
bool IsWallLike(const GameItem& item_);
inline bool IsFarm(const GameItem& item_) {
    return item_.Is(GameItem::Category::Addon, Master::Addon::Type::Farm);
}

/// The cells that the item would cover from there, leftward and upward.
Rect GetArea(const GameItem& item_, Cell cell_);
inline Rect GetArea(const GameItem& item_) {
    return GetArea(item_, GetCell(item_));
}

/// The cell under a world point.
Cell CellAt(Vec2 pos_);

/// Only other placed items are tested against the item's whole area; all else against that one cell.
bool CanPlace(const GameItem& item_, Cell cell_);
/// Puts an item from the bags, or one unit of its stack, on the home map.
void Place(const GameItemPtr& item_, Cell cell_);
/// Moves it into a bag. With all bags full it says so in the feed and answers false.
bool TakeBack(const GameItemPtr& item_);

} // namespace Deepcall::PlacedItem
