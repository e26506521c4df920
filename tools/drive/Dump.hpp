#pragma once

#include <string>

namespace Deepcall::Testing {
class Game;
}

namespace Drive {

/// Writes the game state, the pause counter and the visible texts and controls as JSON.
void WriteDump(const Deepcall::Testing::Game& game, const std::string& file);

} // namespace Drive
