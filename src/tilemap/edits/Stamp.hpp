#pragma once

#include "tilemap/Tile.hpp"

namespace Tessary {

/// A copied rectangle of cells that its map keeps and can put down again.
struct Stamp : Entity {
    struct Cell {
        Point2 position; ///< From the rectangle's lower left corner.
        Ref<Tile> tile;
        Point2 tilePos;
        int partsID = 0;
    };

    Ref<Map> map;
    int width = 0;
    int height = 0;
    /// Only the places that held a cell, column by column from the bottom.
    std::vector<std::shared_ptr<Cell>> cells;

    Stamp() = default;
    /// A copy for another map. It shares its entries with `stamp`.
    Stamp(Map& owner, const Stamp& stamp);
};

} // namespace Tessary
