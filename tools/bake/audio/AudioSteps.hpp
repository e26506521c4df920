#pragma once

#include "bake/common/Step.hpp"

namespace Bake {

/// A step for each tune of audio/music/ and for each recipe in audio/sounds/.
std::vector<Step> PlanAudio(const Folders& folders);

} // namespace Bake
