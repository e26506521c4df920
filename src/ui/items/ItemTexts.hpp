#pragma once

#include "core/state/GameItem.hpp"

namespace Deepcall::ItemTexts {

/// With its count, and for a chest with how full it is.
std::string Title(const GameItem& item_);
/// The item's kind in brackets.
std::string Kind(const GameItem& item_);
/// A weapon's base values, then the rolled attributes; a line each.
std::vector<std::string> Stats(const GameItem& item_);
/// "entries/capacity".
std::string Fullness(const GameContainer& container_);

} // namespace Deepcall::ItemTexts
