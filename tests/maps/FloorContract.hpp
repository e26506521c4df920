#pragma once

#include "maps/Terrain.hpp"
#include "masterdata/Enemy.hpp"

namespace Deepcall::Testing {

/// What the game's tables and events expect of one map below ground.
struct FloorContract {
    std::string name;
    Point arrival;
    Points upStair;
    Points downStair;
    /// Stones, chests and people: they stand in the way and are used from a neighbouring cell.
    Points objects;
    std::optional<Point> gate;
    /// Cells that the party must be able to stand on.
    Points open;
    /// What a cage shuts off besides the down stair; nothing on a map without a cage.
    Points caged;
    /// Whether the game draws the monsters, so that the map's kinds only tell boss points from others.
    bool drawsMonsters = false;
    std::optional<Master::Enemy::Type> keyCarrier;
    bool hasCamp = false;
};

void PrintTo(const FloorContract& floor, std::ostream* out);

/// The fixed floors in order, the deep layouts and the treasure room.
std::vector<FloorContract> AllFloorContracts();

} // namespace Deepcall::Testing
