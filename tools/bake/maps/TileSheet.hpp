#pragma once

#include "bake/art/Library.hpp"
#include "bake/maps/Theme.hpp"

namespace Bake {

/// The texture of a theme's tile set. Each stamp is the part of its name in assets/art/Tiles, drawn with the
/// theme's variables and `frame`.
Image PaintTileSheet(const Theme& theme, const Library& library);

} // namespace Bake
