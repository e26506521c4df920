#pragma once

#include "bake/common/Image.hpp"
#include "world/map/MapFile.hpp"

namespace Bake {

/// The map as the game shows it in full light, but for the layers whose names contain a match of `hiddenPattern`.
/// Monster points and trees, which have no tiles, are dots.
Image DrawMap(const Deepcall::MapFile& map, const Image& sheet, const std::string& hiddenPattern);

} // namespace Bake
