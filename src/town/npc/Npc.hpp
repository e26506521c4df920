#pragma once

#include "creatures/Creature.hpp"

namespace Deepcall {

/// A townsperson.
class Npc : public Creature {};

} // namespace Deepcall
