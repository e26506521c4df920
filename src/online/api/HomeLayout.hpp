#pragma once

#include <string>

namespace Deepcall {

class GameData;

/// The items placed on the player's own home map, as the JSON text that the server keeps for visitors.
std::string WriteHomeLayout(const GameData& data_);

} // namespace Deepcall
