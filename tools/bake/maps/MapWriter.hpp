#pragma once

#include "world/map/MapFile.hpp"

namespace Bake {

/// The bytes that `MapFile::Read` turns back into the same map. Names must be ASCII.
std::vector<std::uint8_t> WriteMapFile(const Deepcall::MapFile& map);

} // namespace Bake
