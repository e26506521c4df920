#pragma once

#include "tilemap/colliders/TileColliderBase.hpp"

namespace Tessary {

/// Counter-clockwise, or without area.
bool HasPositiveOrientation(const std::vector<Vec2>& outline);

/// By the even-odd rule: outlines that touch become one, and where two overlap there is a hole.
Polygons Unite(const Polygons& polygons);

} // namespace Tessary
