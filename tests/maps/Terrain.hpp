#pragma once

#include "masterdata/Point.hpp"
#include "world/map/MapLoader.hpp"

#include <set>

namespace Master {
void PrintTo(const Point& cell, std::ostream* out);
}

namespace Deepcall::Testing {

using Master::Point;
using Points = std::vector<Point>;

/// A baked map, read as the game reads it. Throws if the file or a texture that it names is missing or damaged.
MapFile LoadBakedMap(const std::string& bundle, const std::string& name);

/// The cells of the built map that hold no wall collider.
Points OpenCellsOf(const MapLoader& loader);

/// None if there is no such layer.
Points CellsOf(const MapFile& map, std::string_view layer);

/// The cells from one corner to the other, both included.
Points Block(Point topLeft, Point bottomRight);
Points Around(Point centre, int radius);

/// A set of cells on a map, such as those that can be walked on.
class Terrain {
public:
    /// The cells without a solid tile in any layer that is not hidden.
    Terrain(const MapFile& map, const std::set<std::string>& hiddenLayers);

    bool Has(Point cell) const { return contains(cell) && mCells[index(cell)]; }
    /// Those of the cells that the set does not have.
    Points Lacking(const Points& cells) const;
    /// Those of the cells that have no neighbour in the set.
    Points NotBeside(const Points& cells) const;
    Points Cells() const;

    Terrain Without(const Points& cells) const;
    /// What is reached from `start` through passages at least `width` cells wide.
    Terrain Reach(Point start, int width) const;

private:
    bool contains(Point cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < mWidth && cell.y < mHeight; }
    int index(Point cell) const { return cell.y * mWidth + cell.x; }

    int mWidth;
    int mHeight;
    std::vector<char> mCells;
};

/// Checks that the party cannot leave the painted ground or come to the map's edge, however it squeezes.
void ExpectClosed(const MapFile& map, const Terrain& free, Point start);

} // namespace Deepcall::Testing
