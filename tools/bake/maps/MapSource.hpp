#pragma once

#include "bake/maps/Theme.hpp"

namespace Bake {

/// A map as it is written: `theme NAME`, a legend of `symbol` and `put` lines, then `grid` and a row of characters a
/// line.
struct MapSource {
    std::string name;
    /// With the map's own legend added.
    Theme theme;
    /// Equally long, and every character is a symbol of the theme.
    std::vector<Directive> rows;

    static MapSource Load(const Path& file, const Path& themeFolder);

    int Width() const { return static_cast<int>(rows.front().text.size()); }
    int Height() const { return static_cast<int>(rows.size()); }
};

} // namespace Bake
