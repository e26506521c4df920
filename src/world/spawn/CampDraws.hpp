#pragma once

#include "masterdata/Resource.hpp"

namespace Deepcall {

struct MapInfo;

/// Appends the stock of a camp on that floor to the record's shop lists.
void DrawDragonShop(MapInfo& info_, int floor_, bool flame_, bool ice_);
/// What a camp's hole holds.
Master::Resource::Type DrawDragonHole(bool flame_, bool ice_);

} // namespace Deepcall
