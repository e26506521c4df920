/*
 * Paints the sheet whose layout PackStamps has settled, so the theme must have been packed first.
 * For each frame of a stamp, drawingOf builds the drawing with the theme's variables, paintFrame
 * turns it into pixels, and PaintTileSheet copies these to the stamp's place. A joining stamp is
 * drawn as one larger sample, from which paintFrame cuts the five cells of its column.
 */
#include "bake/maps/TileSheet.hpp"

#include "bake/art/Drawing.hpp"

#include <fmt/format.h>

namespace Bake {
namespace {

/// Drawn around a stamp and cut off again, so that outlines and shading do not take its border for an edge.
constexpr int Margin = 8;

constexpr Area cells(int x, int y, int width = 1, int height = 1) {
    return {x * CellSize, y * CellSize, width * CellSize, height * CellSize};
}

/// Where the drawing of a joining tile shows its island, upright strip, level strip, crossing and fill.
constexpr Area JoiningParts[Stamp::JoiningRows] = {cells(2, 2), cells(0, 1), cells(1, 0), cells(0, 0), cells(5, 1)};
constexpr Area JoiningCanvas = cells(0, 0, 6, 3);

PictureLayer drawingOf(const Stamp& stamp, int frame, const Theme& theme, const Library& library) {
    // Stands in for a `use` element in a drawing. It carries the file and line of the `tile`
    // directive, so the drawing can be traced back to the theme.
    const Element use{.tag = "use",
                      .attributes = {{"href", "Tiles#" + stamp.name},
                                     {"set", fmt::format("{} frame={}", fmt::join(theme.variables, " "), frame)}},
                      .file = std::make_shared<const Path>(stamp.source.file),
                      .line = stamp.source.line};
    const Element outside;
    PictureLayer drawing;
    Scope(outside).Enter(use, [&](const Scope& scope) { drawing = BuildDrawing(scope, false, library); });
    return drawing;
}

Image paintFrame(const Stamp& stamp, const PictureLayer& drawing, const Palette& palette) {
    const bool joins = stamp.kind == Stamp::Kind::Joining;
    const Area canvas = joins ? JoiningCanvas : cells(0, 0, stamp.width, stamp.height);
    // A stamp of one cell is painted 48 pixels square, and the middle 32 are kept.
    const Area wider{-Margin, -Margin, canvas.width + 2 * Margin, canvas.height + 2 * Margin};
    Image picture = Paint(drawing, wider, palette).Cropped({Margin, Margin, canvas.width, canvas.height});
    if (!joins)
        return picture;
    Image column(CellSize, Stamp::JoiningRows * CellSize);
    // The order must match the rows that joiningRow counts in the map picture: row 4, the fill,
    // comes from column 5, row 1 of the sample.
    for (int row = 0; row < Stamp::JoiningRows; ++row)
        column.Draw(picture.Cropped(JoiningParts[row]), 0, row * CellSize);
    return column;
}

} // namespace

Image PaintTileSheet(const Theme& theme, const Library& library) {
    Image sheet(theme.tileset.pXnum * CellSize, theme.tileset.pYnum * CellSize);
    for (const Stamp& stamp : theme.stamps) {
        for (int frame = 0; frame < stamp.frames; ++frame) {
            const Image picture = paintFrame(stamp, drawingOf(stamp, frame, theme, library), library.Colours());
            // Later frames go one column further right each, into the columns that SheetColumns
            // reserved.
            sheet.Draw(picture, (stamp.sheetX + frame) * CellSize, stamp.sheetY * CellSize);
        }
    }
    return sheet;
}

} // namespace Bake
