#pragma once

#include "support/Arena.hpp"

namespace Deepcall::Testing {

/// A party of four in the street of the complete town, at that time of the home clock.
void StageTown(Arena& arena_, float clock_seconds_ = 0);

/// Four heroes against one monster of every kind on a floor of 120 × 120 cells. Nobody dies, and every monster is
/// kept on a hero.
void StageBrawl(Arena& arena_);

} // namespace Deepcall::Testing
