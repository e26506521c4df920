#pragma once

#include "masterdata/Master.hpp"

/// Floor numbers: the treasure room, the home map, the fixed floors from 1, and below them the deep floors.
namespace Deepcall::Floors {

inline constexpr int TreasureRoom = -1;
inline constexpr int Home = 0;
inline constexpr int LastFixed = Master::LastFixedFloor;
inline constexpr int BossInterval = 5;

constexpr bool IsDeep(int floor_no_) {
    return floor_no_ > LastFixed;
}

constexpr bool IsBoss(int floor_no_) {
    return floor_no_ > Home && floor_no_ % BossInterval == 0;
}

} // namespace Deepcall::Floors
