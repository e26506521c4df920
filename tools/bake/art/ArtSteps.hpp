#pragma once

#include "bake/common/Step.hpp"

namespace Bake {

/// A step for the atlas of each folder of art/ that declares sprites.
std::vector<Step> PlanArt(const Folders& folders);

} // namespace Bake
