#pragma once

#include "bake/art/Layer.hpp"
#include "bake/art/Library.hpp"
#include "bake/art/Scope.hpp"

namespace Bake {

/// Turns the content of a sprite into layers of plain SVG: parts are put in, and variables and colours resolved.
Layer BuildDrawing(const Scope& sprite, bool isSoft, const Library& library);

} // namespace Bake
