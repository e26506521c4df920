#pragma once

namespace Deepcall {

class Treasure;

/// Draws the loot of an ordinary chest and throws it onto the floor.
void ThrowChestLoot(const Treasure& chest_);

} // namespace Deepcall
