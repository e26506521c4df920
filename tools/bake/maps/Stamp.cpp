/*
 * Reads `tile` lines into stamps and packs the stamps into one sheet. ParseStamp settles size,
 * mask and kind and refuses shapes that the sheet cannot hold. PackStamps then reorders the
 * stamps, places them and appends their tiles to the set in mask order, so the tile at column x
 * and row y of a stamp is firstTile + y * width + x. It needs the full list, as the place and
 * index of one stamp depend on those before it.
 */
#include "bake/maps/Stamp.hpp"

#include <algorithm>
#include <array>

namespace Bake {
namespace {

using Tileset = Deepcall::MapFile::Tileset;

constexpr int SheetWidth = 24;
constexpr std::uint16_t FrameRate = 3;

// Sets the size along with the mask: `##/..` gives width 2, height 2 and the mask `##..`.
void parseMask(Stamp& stamp, const std::string& text) {
    const auto rows = Split(text, "/");
    if (rows.empty())
        stamp.source.Fail("the mask is empty");
    stamp.width = static_cast<int>(rows.front().size());
    stamp.height = static_cast<int>(rows.size());
    for (const auto& row : rows) {
        if (row.size() != rows.front().size())
            stamp.source.Fail("the rows of the mask differ in length");
        if (row.find_first_not_of(".#^-") != std::string::npos)
            stamp.source.Fail("a mask is made of . # ^ and -");
        stamp.mask += row;
    }
}

void addTiles(Tileset& set, const Stamp& stamp) {
    using enum Tileset::Source;
    const bool animated = stamp.frames > 1;
    Tileset::Tile tile{animated ? PlainAnimated : Plain};
    if (stamp.kind == Stamp::Kind::Joining)
        tile.pSrcType = animated ? JoiningAnimated : Joining;
    tile.pAnimFrameNum = stamp.frames;
    tile.pAnimFrameRate = FrameRate;
    // Unused cells get a tile too, which keeps the numbering regular. In a stamp 3 wide, cell 4
    // lies in column 1 of row 1.
    for (int i = 0; const char cell : stamp.mask) {
        tile.pXLoc = stamp.sheetX + i % stamp.width;
        tile.pYLoc = stamp.sheetY + i / stamp.width;
        tile.pWall = cell == Stamp::Solid;
        set.pTiles.push_back(tile);
        ++i;
    }
}

} // namespace

Stamp ParseStamp(const Directive& directive) {
    Stamp stamp{directive, directive.Word(1)};
    char everyCell = Stamp::Free;
    for (const auto& word : std::span(directive.words).subspan(2)) {
        const auto [key, value] = Cut(word, '=');
        if (key == "pattern")
            stamp.kind = Stamp::Kind::Pattern;
        else if (key == "joining")
            stamp.kind = Stamp::Kind::Joining;
        else if (key == "solid")
            everyCell = Stamp::Solid;
        else if (key == "frames")
            stamp.frames = directive.Integer(value);
        else if (key == "mask")
            parseMask(stamp, value);
        else {
            const auto [width, height] = Cut(word, 'x');
            stamp.width = directive.Integer(width);
            stamp.height = directive.Integer(height);
        }
    }
    const std::size_t cells = stamp.width * stamp.height;
    // Filled in after the loop, because `solid` and the size may stand in either order: `2x2
    // solid` gives `####`.
    if (stamp.mask.empty())
        stamp.mask.assign(cells, everyCell);
    if (stamp.mask.size() != cells)
        directive.Fail("the mask and the size disagree");
    // Frames lie side by side in the sheet, so the cell to the right of a tile has to be its next
    // frame, not the stamp's next column.
    if (stamp.frames > 1 && stamp.width > 1)
        directive.Fail("an animated tile is one cell wide");
    if (stamp.kind == Stamp::Kind::Joining && cells > 1)
        directive.Fail("a joining tile is one cell");
    // PackStamps relies on this: a wider stamp would reach past the end of the skyline.
    if (stamp.SheetColumns() > SheetWidth)
        directive.Fail("the tile is wider than a sheet");
    return stamp;
}

Tileset PackStamps(const std::string& name, std::vector<Stamp>& stamps) {
    Tileset set{name, SheetWidth, 0, CellSize, CellSize};
    // Being stable, the sort keeps stamps of equal height in the order in which they were written.
    std::ranges::stable_sort(stamps, std::greater{}, &Stamp::SheetRows);
    // Tallest first, each dropped where the columns below it are shortest.
    std::array<int, SheetWidth> skyline{};
    for (Stamp& stamp : stamps) {
        const auto columnsAt = [&](int x) { return std::span(skyline).subspan(x, stamp.SheetColumns()); };
        for (int x = 1; x + stamp.SheetColumns() <= SheetWidth; ++x) {
            // The strict comparison keeps the leftmost of equal places. With columns 0 to 19
            // filled to row 3 and 20 to 23 to row 2, a 2x1 stamp goes to column 20, row 2.
            if (std::ranges::max(columnsAt(x)) < std::ranges::max(columnsAt(stamp.sheetX)))
                stamp.sheetX = x;
        }
        stamp.sheetY = std::ranges::max(columnsAt(stamp.sheetX));
        std::ranges::fill(columnsAt(stamp.sheetX), stamp.sheetY + stamp.SheetRows());
        stamp.firstTile = static_cast<int>(set.pTiles.size());
        addTiles(set, stamp);
    }
    set.pYnum = std::ranges::max(skyline);
    return set;
}

} // namespace Bake
