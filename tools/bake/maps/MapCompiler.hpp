#pragma once

#include "bake/maps/MapSource.hpp"

namespace Bake {

/// Applies the legend and then the theme's rules in order. What is first put on a cell of a layer stays.
Deepcall::MapFile CompileMap(const MapSource& source);

} // namespace Bake
