/*
 * Reads a map's source and refuses it unless its shape is one that the later stages can rely on.
 * Load splits the lines at `grid`, loads the theme named on the first line, adds the legend to it
 * and then lets checkGrid test the rows. The check comes last because the legend may define
 * symbols that the rows use.
 */
#include "bake/maps/MapSource.hpp"

#include <fmt/core.h>

namespace Bake {
namespace {

void checkGrid(const MapSource& source) {
    for (const Directive& row : source.rows) {
        if (std::ssize(row.text) != source.Width()) {
            row.Fail(fmt::format("the row has {} cells, the first has {}", row.text.size(), source.Width()));
        }
        for (const char symbol : row.text) {
            if (!source.theme.symbols.contains(symbol))
                row.Fail(fmt::format("'{}' is not in the legend", symbol));
        }
    }
    // The path grid is centred in whole cells.
    if (source.Width() % 2 != 0 || source.Height() % 2 != 0)
        source.rows.back().Fail("width and height must be even");
    if (std::max(source.Width(), source.Height()) > Deepcall::MapFile::MaxSide) {
        source.rows.back().Fail("the map is too large");
    }
}

} // namespace

MapSource MapSource::Load(const Path& file, const Path& themeFolder) {
    const auto lines = ReadDirectives(file);
    const auto grid = std::ranges::find(lines, "grid", &Directive::text);
    // Catches a missing `grid`, where the distance is 0, and one with no row after it, where it is
    // 1. Past this point there is a first line and at least one row, which Width needs.
    if (lines.end() - grid < 2)
        Directive{file, 1}.Fail("the map has no grid");

    const Directive& first = lines.front();
    if (first.Word(0) != "theme")
        first.Fail("a map begins with its theme");
    const auto themeFile = themeFolder / (first.Word(1) + ".theme");
    if (!exists(themeFile))
        first.Fail("unknown theme \"" + first.Word(1) + "\"");

    MapSource source{file.stem().string(), Theme::Load(themeFile), {grid + 1, lines.end()}};
    // The theme's stamps are packed by now, so a legend cannot add tiles. Its rules land behind
    // the theme's own.
    for (const Directive& directive : std::span(lines.begin() + 1, grid)) {
        if (directive.Word(0) == "symbol")
            source.theme.DefineSymbol(directive);
        else if (directive.Word(0) == "put")
            source.theme.AddRule(directive);
        else
            directive.Fail("a legend holds only symbols and rules");
    }
    checkGrid(source);
    return source;
}

} // namespace Bake
