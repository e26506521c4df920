#pragma once

namespace Deepcall {

/// Pays the party's wages and takes it to the floor that an everlasting stone is bound to; a stone bound to none (-1)
/// leads to the last fixed floor. Does nothing while the map is changing.
void TransferWithStone(int bound_floor_);

} // namespace Deepcall
