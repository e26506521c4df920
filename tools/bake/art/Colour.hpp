#pragma once

#include "bake/art/Palette.hpp"
#include "bake/art/Scope.hpp"

namespace Bake {

struct Colour {
    Pixel pixel = 0;
    /// Named by its ramp alone ("red"), which asks for light and shadow; "red2" is flat.
    bool isLit = false;
};

/// The colour that "red", "red3" or "red-1" stands for. A variable may stand for a ramp: with cloth=red-1, "cloth3"
/// is "red2". `shift` moves the result along its ramp.
Colour ResolveColour(std::string_view name, int shift, const Scope& scope, const Palette& palette);

} // namespace Bake
