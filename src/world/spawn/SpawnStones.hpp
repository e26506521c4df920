#pragma once

#include "masterdata/Chaos.hpp"
#include "masterdata/Master.hpp"

namespace Deepcall::Spawn {

/// The stone and clay points of the home map and the fixed floors, by floor. Their cells are the `^` and `C` of
/// the sources in assets/maps.
extern const Master::List<Master::View<Master::Chaos::SpawnRow>, Master::LastFixedFloor + 1> Stones;

} // namespace Deepcall::Spawn
