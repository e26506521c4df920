#pragma once

#include "bake/maps/Directive.hpp"
#include "world/map/MapFile.hpp"

namespace Bake {

inline constexpr int CellSize = 32;

/// A drawing of one or more tiles that is put on a map as a whole.
struct Stamp {
    enum class Kind {
        Picture, ///< Stands on its bottom left cell.
        Pattern, ///< Repeats over the map; a cell shows the part that falls on it.
        Joining, ///< One tile whose edges follow its neighbours.
    };
    static constexpr char Free = '.';
    static constexpr char Solid = '#';
    static constexpr char Overhead = '^';
    static constexpr char Unused = '-';
    /// A joining tile takes a column of cells in the sheet: island, two strips, crossing and fill.
    static constexpr int JoiningRows = 5;

    Directive source;
    std::string name;
    Kind kind = Kind::Picture;
    int width = 1;
    int height = 1;
    int frames = 1;
    /// A character per cell, row by row.
    std::string mask;

    /// Its top left cell in the sheet and the index of that cell's tile; set by `PackStamps`.
    int sheetX = 0;
    int sheetY = 0;
    int firstTile = 0;

    int SheetColumns() const { return width * frames; }
    int SheetRows() const { return kind == Kind::Joining ? JoiningRows : height; }
};

/// `tile NAME [WxH | mask=ROW/ROW] [pattern | joining] [solid] [frames=N]`
Stamp ParseStamp(const Directive& directive);

/// Gives each stamp its place in one sheet and answers the tile set of that sheet.
Deepcall::MapFile::Tileset PackStamps(const std::string& name, std::vector<Stamp>& stamps);

} // namespace Bake
