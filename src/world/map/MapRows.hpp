#pragma once

#include <vector>

namespace Deepcall {

struct MapFile;

/// A monster's spawn point. The chance (per mille) and the cool-down (seconds) are 0 where the game draws them.
struct EnemyRow {
    int chance = 0;
    int kind = 0;
    int x = 0;
    int y = 0;
    int coolDown = 0;
    bool hasKey = false;
};

/// A dragon, bed, lamp or hole of the camp, told apart by `tile`.
struct CampRow {
    int x = 0;
    int y = 0;
    int tile = 0;
};

/// A row per cell of the "enemy" layer. One bad cell is logged and leaves no rows at all.
/// Deep floors and the treasure room need no parameters.
std::vector<EnemyRow> ReadEnemyRows(const MapFile& file_, bool needs_params_);

std::vector<CampRow> ReadCampRows(const MapFile& file_);

} // namespace Deepcall
