#pragma once

#include "core/Prelude.hpp"
#include "core/state/Records.hpp"

namespace Deepcall {

class Creature;

/// The use of consumable items.
class ExecResource {
public:
    /// Uses one unit and answers whether the item still exists. Whoever uses it, the effect falls on the leader or on
    /// the whole party.
    static bool Use(GameItemPtr item_, Creature* creature_);

private:
    static bool removeStack(const GameItemPtr& item_, int num_);
};

} // namespace Deepcall
