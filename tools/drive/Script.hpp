#pragma once

#include <iosfwd>

namespace Deepcall::Testing {
class Game;
}

namespace Drive {

/// Plays a script, a command to the line; "#" starts a comment. Throws `std::runtime_error` with the line's number
/// for a bad line or a target that cannot be reached.
void RunScript(std::istream& script, Deepcall::Testing::Game& game);

} // namespace Drive
