#pragma once

#include "masterdata/Point.hpp"

#include <array>
#include <bitset>
#include <string>

namespace Deepcall {

/// Which neighbours of a wall-like piece are of its own kind, and the sprite cells that follow from that.
class WallJoint {
public:
    enum Side { N, NE, E, SE, S, SW, W, NW };

    /// From a cell to its neighbour, by side.
    static constexpr std::array<Master::Point, 8> Steps{
        {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

    std::bitset<Steps.size()> pJoined;

    std::string GetFaceCell(bool is_short_) const;
    /// The quarters are 1 top left, 2 top right, 3 bottom left and 4 bottom right.
    std::string GetQuarterCell(int quarter_) const;
};

} // namespace Deepcall
