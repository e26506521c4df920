#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"

namespace Deepcall {

class Creature;
class Hero;

/// What a hero's equipment adds to a blow that lands at `pos_`: poison and fire balls (a real weapon's only), drained
/// HP, frost and wear on the target's armour. No resistance helps against them.
void ApplyHitProperties(Hero& hero_, Creature& target_, Vec2 pos_, bool real_weapon_);

} // namespace Deepcall
