#pragma once

#include "bake/art/Library.hpp"
#include "bake/art/PictureLayer.hpp"
#include "bake/art/Scope.hpp"

namespace Bake {

/// Turns the content of a sprite into layers of plain SVG: parts are put in, and variables and colours resolved.
PictureLayer BuildDrawing(const Scope& sprite, bool isSoft, const Library& library);

} // namespace Bake
