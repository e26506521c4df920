#pragma once

#include "masterdata/Chaos.hpp"
#include "masterdata/Master.hpp"

namespace Deepcall::Spawn {

/// The chest points of the home map and the fixed floors, by floor.
extern const Master::List<Master::View<Master::Chaos::SpawnRow>, Master::LastFixedFloor + 1> Treasures;

} // namespace Deepcall::Spawn
