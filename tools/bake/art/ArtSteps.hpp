#pragma once

#include "bake/art/Sprite.hpp"
#include "bake/common/Step.hpp"

namespace Bake {

/// The plans by the tile sheet they belong to; those of the folder's atlas are under "".
std::map<std::string, std::vector<SpritePlan>> GroupBySheet(std::vector<SpritePlan> plans);

/// A step for the atlas of each folder of art/, and one for each tile sheet.
std::vector<Step> PlanArt(const Folders& folders);

} // namespace Bake
