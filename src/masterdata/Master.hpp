#pragma once

#include "masterdata/Column.hpp"
#include "masterdata/Point.hpp"

/// The read-only content of the game. Each table has a header and a namespace of its own.
namespace Master {

/// Floor 0 is the home map; below this floor the dungeon is generated.
inline constexpr int LastFixedFloor = 50;

/// What an item's name ends in, by its back-enhancement level.
inline constexpr List<std::string_view, 8> BackEnhSuffix{{"", "N+", "R", "R+", "SR", "SR+", "LR", "LR+"}};

extern const List<Point, LastFixedFloor + 1> TransPoint;        ///< Where the party arrives, by floor.
extern const List<Point, LastFixedFloor + 1> TreasureGatePoint; ///< `NoGate` on a floor without one.

/// 0 below the fixed floors.
int GetTransPointX(int floor_);
int GetTransPointY(int floor_);

// Teleporting costs either gold and transfer stones, or gems.
std::int64_t CalcTransGold(int floor_);
std::int64_t CalcTranstone(int floor_);
std::int64_t CalcTransGems(int floor_);

} // namespace Master
