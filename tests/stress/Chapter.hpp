#pragma once

#include "support/Game.hpp"

namespace Deepcall::Testing {

/// How far a game has come when the random play begins.
enum class Chapter {
    Early,  ///< A new game.
    Middle, ///< The shop and the house stand; the other townspeople are still to come.
    Deep,   ///< The town is complete, the bags are full, the deep floors are in reach and the sage waits.
};

/// Brings a new game that far, and saves it.
void SkipTo(Chapter chapter, Game& game);

} // namespace Deepcall::Testing
