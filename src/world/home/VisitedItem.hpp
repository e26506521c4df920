#pragma once

#include "core/state/Records.hpp"
#include "masterdata/Point.hpp"
#include "online/api/APIGetMap.hpp"

namespace Deepcall {

/// An entry of another player's home as an item outside the game state. None when a field is not a decimal number,
/// a kind is outside its table or the cell is off a map of that size.
GameItemPtr ReadVisitedItem(const APIGetMap::Data::Item& entry_, Master::Point map_size_);

} // namespace Deepcall
