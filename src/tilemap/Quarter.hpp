#pragma once

#include "engine/base/Math.hpp"
#include "tilemap/Fwd.hpp"

namespace Tessary {

/// A cell is drawn as four quarters. Column 0 is the left one and row 0 the TOP one.
struct Quarter {
    int x;
    int y;

    /// Vertices count top left, top right, bottom left, bottom right.
    static constexpr int VertexCount = 4;

    /// Where a vertex lies, measured from the cell's lower left corner.
    Vec2 Vertex(int index) const { return Vec2{x + index % 2, 2 - y - index / 2} * 0.5f; }
};

inline constexpr Quarter Quarters[]{{0, 0}, {1, 0}, {0, 1}, {1, 1}};

/// How a quarter meets its neighbours, which decides the piece of an auto-tile that it shows.
namespace Part {
enum : int { Fill, Horizontal, Vertical, InnerCorner, OuterCorner, Count };
}

} // namespace Tessary
