#pragma once

#include "bake/art/Sprite.hpp"

#include <optional>

namespace Bake {

struct Atlas {
    Image image;
    /// A line per sprite: name x y w h pivotX pivotY, then the border and the clear rim, each left top right bottom,
    /// and 1 when its middle slice is opaque.
    std::string index;
};

/// Packs sprites onto one sheet, equal pictures only once. None if they do not fit into 2048 × 2048.
std::optional<Atlas> PackAtlas(const std::vector<Sprite>& sprites);

} // namespace Bake
