#pragma once

#include "creatures/Creature.hpp"

namespace Deepcall {

/// A monster.
class Enemy : public Creature {};

} // namespace Deepcall
