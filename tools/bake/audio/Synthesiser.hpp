#pragma once

#include "bake/audio/Recipe.hpp"
#include "bake/audio/Samples.hpp"

namespace Bake {

/// The finished sound of a recipe: mono, levelled, and ending in silence.
Samples Synthesise(const Recipe& recipe);

} // namespace Bake
