#pragma once

#include "bake/common/Step.hpp"

namespace Bake {

/// A step for each `maps/<bundle>/<name>.level`, and one for the tile sheet of each theme that a bundle uses.
std::vector<Step> PlanMaps(const Folders& folders);

/// Bakes one map in memory, reads it back as the game would and draws it.
void WriteMapPicture(const Path& sources, const std::string& name, const std::string& hiddenPattern, const Path& file);

} // namespace Bake
