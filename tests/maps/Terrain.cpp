/*
 * Turns maps into lists and sets of cells that tests can compare. Points are plain lists, built by
 * Block or read from a layer, while a Terrain keeps one flag per cell, row by row, and answers
 * questions about such lists. Its queries return new objects and leave the set as it was, so they
 * can be chained, as ExpectClosed does with Reach, Without and Cells.
 */
#include "maps/Terrain.hpp"

#include "bake/common/Files.hpp"
#include "engine/path/PathGrid.hpp"
#include "world/map/MapLoader.hpp"

#include <algorithm>
#include <array>
#include <gmock/gmock.h>

// GoogleTest finds this through the namespace of its argument, so it must stay in Master beside
// Point.
void Master::PrintTo(const Point& cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

namespace Deepcall::Testing {
namespace {

std::array<Point, 4> neighboursOf(Point cell) {
    return {{{cell.x - 1, cell.y}, {cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x, cell.y + 1}}};
}

} // namespace

MapFile LoadBakedMap(const std::string& bundle, const std::string& name) {
    // The path starts from the running program's own file, so the working directory does not
    // matter.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/Bundles" / bundle;
    const std::string text = Bake::ReadFile(folder / (name + ".map"));
    std::string problem;
    const auto map = MapFile::Read(std::vector<std::uint8_t>(text.begin(), text.end()), problem);
    if (!map)
        throw std::runtime_error(problem);
    for (const auto& set : map->pTilesets) {
        if (set.HasTexture() && !exists(folder / (set.pName + ".png")))
            throw std::runtime_error("no texture " + set.pName);
    }
    return *map;
}

Points OpenCellsOf(const MapLoader& loader) {
    Points open = Block({0, 0}, {loader.GetMapXnum() - 1, loader.GetMapYnum() - 1});
    std::erase_if(open, [&](Point cell) { return !loader.pPathGrid->IsOpen(loader.GetCellCenter({cell.x, cell.y})); });
    return open;
}

Points CellsOf(const MapFile& map, std::string_view layer) {
    Points cells;
    if (const auto* found = map.GetLayerWithName(layer)) {
        for (const auto& cell : found->pTiles)
            cells.push_back({cell.pXLoc, cell.pYLoc});
    }
    return cells;
}

// Goes row by row from the top, an order that counts when tests compare lists. The result is empty
// if bottomRight lies left of or above topLeft.
Points Block(Point topLeft, Point bottomRight) {
    Points cells;
    for (int y = topLeft.y; y <= bottomRight.y; ++y) {
        for (int x = topLeft.x; x <= bottomRight.x; ++x)
            cells.push_back({x, y});
    }
    return cells;
}

Points Around(Point centre, int radius) {
    return Block({centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius});
}

// The first layer sets the size. mCells is built from mWidth and mHeight, so these must stay
// declared before it. Every cell starts in the set, and one solid tile in a visible layer takes it
// out for good.
Terrain::Terrain(const MapFile& map, const std::set<std::string>& hiddenLayers)
    : mWidth(map.pLayers.at(0).pXnum), mHeight(map.pLayers.at(0).pYnum), mCells(mWidth * mHeight, true) {
    for (const auto& layer : map.pLayers) {
        if (layer.pLayerType != MapFile::Layer::Type::Tiles || hiddenLayers.contains(layer.pName))
            continue;
        for (const auto& cell : layer.pTiles) {
            if (map.pTilesets.at(layer.pTilesetIndex).pTiles.at(cell.pNum).IsSolid())
                mCells.at(index({cell.pXLoc, cell.pYLoc})) = false;
        }
    }
}

// A cell off the map counts as lacking, which is how Reach stops its square at the edge.
Points Terrain::Lacking(const Points& cells) const {
    Points lacking = cells;
    std::erase_if(lacking, [&](Point cell) { return Has(cell); });
    return lacking;
}

Points Terrain::NotBeside(const Points& cells) const {
    Points apart = cells;
    std::erase_if(apart, [&](Point cell) {
        return std::ranges::any_of(neighboursOf(cell), [&](Point next) { return Has(next); });
    });
    return apart;
}

Points Terrain::Cells() const {
    Points cells = Block({0, 0}, {mWidth - 1, mHeight - 1});
    std::erase_if(cells, [&](Point cell) { return !Has(cell); });
    return cells;
}

Terrain Terrain::Without(const Points& cells) const {
    Terrain rest = *this;
    for (const Point cell : cells)
        rest.mCells.at(index(cell)) = false;
    return rest;
}

Terrain Terrain::Reach(Point start, int width) const {
    Terrain reached = *this;
    std::ranges::fill(reached.mCells, false);
    // A square of that width is slid around by its top left corner.
    std::vector<char> tried(mCells.size());
    // Every square that covers start is a beginning: for width 2 and start (5, 5) the corners run
    // from (4, 4) to (5, 5).
    Points corners = Block({start.x - width + 1, start.y - width + 1}, start);
    while (!corners.empty()) {
        const Point corner = corners.back();
        corners.pop_back();
        // The bounds come first, since index has no meaning for a corner off the map. A corner is
        // marked even if its square turns out not to fit, so none is examined twice and the loop
        // ends.
        if (!contains(corner) || std::exchange(tried[index(corner)], true))
            continue;
        const Points square = Block(corner, {corner.x + width - 1, corner.y + width - 1});
        if (!Lacking(square).empty())
            continue;
        for (const Point cell : square)
            reached.mCells[index(cell)] = true;
        std::ranges::copy(neighboursOf(corner), std::back_inserter(corners));
    }
    return reached;
}

void ExpectClosed(const MapFile& map, const Terrain& free, Point start) {
    const auto& ground = *map.GetLayerWithName("ground");
    const Terrain reached = free.Reach(start, 1);
    // Width 1 is the loosest reach. Taking away all but the outermost ring leaves just the edge
    // cells that were reached.
    EXPECT_THAT(reached.Without(Block({1, 1}, {ground.pXnum - 2, ground.pYnum - 2})).Cells(), testing::IsEmpty());
    EXPECT_THAT(reached.Without(CellsOf(map, "ground")).Without(CellsOf(map, "bridge")).Cells(), testing::IsEmpty());
}

} // namespace Deepcall::Testing
