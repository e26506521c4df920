#pragma once

#include "masterdata/Treasure.hpp"

namespace Deepcall {

struct MapInfo;

/// The kind of a deep floor's chest, most often of the floor's own band of five floors or the two before it.
Master::Treasure::Type DrawDeepChest(int floor_no_);
/// Fills the record with the kinds and pictures of the chests behind its floor's gate.
void DrawRoomChests(MapInfo& info_);

} // namespace Deepcall
