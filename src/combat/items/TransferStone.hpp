#pragma once

namespace Deepcall {

/// Takes the party to the floor that an everlasting stone is bound to, and pays its wages once the trip has begun; a
/// stone bound to none (-1) leads to the last fixed floor. Does nothing, and takes nothing, while the map is changing
/// or while no hero of the party is alive.
void TransferWithStone(int bound_floor_);

} // namespace Deepcall
