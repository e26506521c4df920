/*
 * Turns a compiled map and its tile sheet into one picture. DrawMap walks the layers from last to
 * first, so that the front layer ends on top, and hands textured tile layers to drawLayer. That
 * function paints in quarters of a cell, since a joining tile may need a different sheet row in
 * each corner, which joiningRow picks from the neighbours. The dots go over the finished tiles.
 */
#include "bake/maps/MapPicture.hpp"

#include "bake/maps/Grid.hpp"
#include "bake/maps/Stamp.hpp"

#include <ranges>
#include <regex>

namespace Bake {
namespace {

using Deepcall::MapFile;
using Tile = MapFile::Tileset::Tile;

constexpr int Half = CellSize / 2;
constexpr Pixel Black = 0xFF000000;

constexpr std::pair<std::string_view, Pixel> Dots[] = {
    {"tree", 0xFF105020},
    {"camp_dragon", 0xFFFFFFFF},
    {"enemy", 0xFFFF2020},
    {"enemy_key", 0xFFFFE000},
};

/// The row of a joining tile's column for the quarter that lies towards (dx, dy).
int joiningRow(const Grid<const Tile*>& tiles, int x, int y, int dx, int dy) {
    // Tiles join by identity: both cells must point to the same entry of the tile set. A place
    // beyond the map never joins.
    const auto joins = [&](int nx, int ny) { return tiles.Contains(nx, ny) && tiles.At(nx, ny) == tiles.At(x, y); };
    // The vertical neighbour counts 1 and the horizontal one 2, which gives the row order of a
    // joining column: 0 island, 1 upright strip, 2 level strip, 3 crossing. The diagonal matters
    // once both sides join, and makes it 4, the fill.
    const int sides = joins(x, y + dy) + 2 * joins(x + dx, y);
    return sides == 3 && joins(x + dx, y + dy) ? 4 : sides;
}

void drawLayer(Image& picture, const MapFile::Layer& layer, const MapFile::Tileset& set, const Image& sheet) {
    Grid<const Tile*> tiles(layer.pXnum, layer.pYnum);
    for (const auto& cell : layer.pTiles)
        tiles.At(cell.pXLoc, cell.pYLoc) = &set.pTiles[cell.pNum];
    tiles.ForEach([&](int x, int y) {
        const Tile* tile = tiles.At(x, y);
        for (int quarter = 0; tile && quarter < 4; ++quarter) {
            const int right = quarter % 2;
            const int lower = quarter / 2;
            const int row =
                tile->pYLoc + (tile->IsJoining() ? joiningRow(tiles, x, y, 2 * right - 1, 2 * lower - 1) : 0);
            const Area part{tile->pXLoc * CellSize + right * Half, row * CellSize + lower * Half, Half, Half};
            picture.Draw(sheet.Cropped(part), x * CellSize + right * Half, y * CellSize + lower * Half);
        }
    });
}

} // namespace

Image DrawMap(const MapFile& map, const Image& sheet, const std::string& hiddenPattern) {
    const std::regex hidden(hiddenPattern);
    Image picture(map.pLayers.front().pXnum * CellSize, map.pLayers.front().pYnum * CellSize, Black);
    for (const auto& layer : map.pLayers | std::views::reverse) {
        if (layer.pLayerType != MapFile::Layer::Type::Tiles || std::regex_search(layer.pName, hidden))
            continue;
        const auto& set = map.pTilesets[layer.pTilesetIndex];
        if (set.HasTexture())
            drawLayer(picture, layer, set, sheet);
    }
    for (const auto& [name, colour] : Dots) {
        const auto* layer = map.GetLayerWithName(name);
        if (!layer || std::regex_search(layer->pName, hidden))
            continue;
        for (const auto& cell : layer->pTiles) {
            // A dot is 16 pixels wide and starts 8 pixels into its cell, so in column 3 it covers
            // pixels 104 to 119.
            picture.Draw(Image(Half, Half, colour), cell.pXLoc * CellSize + Half / 2, cell.pYLoc * CellSize + Half / 2);
        }
    }
    return picture;
}

} // namespace Bake
