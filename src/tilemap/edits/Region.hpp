#pragma once

#include "tilemap/Point2.hpp"

#include <vector>

namespace Tessary {

/// A position that a bulk edit touches, and the cell of a tile's pattern that belongs there.
struct Placement {
    Point2 cellPos;
    Point2 tilePos;
};

using Region = std::vector<Placement>;

/// The part of the rectangle that lies on the map, column by column from the bottom.
Region RectangleRegion(const Map& map, Point2 pos, int width, int height);
/// What hangs together with the seed side by side and has its tile, or like it none; span by span.
Region FloodRegion(const Map& map, Point2 seed);

} // namespace Tessary
