#pragma once

#include "support/Game.hpp"

namespace Deepcall::Testing::Showcase {

/// Gives a running game the most of everything: full bags, a large party, the longest names and the largest numbers.
void Crowd();

/// Opens, by its class name, a screen that a townsperson or a piece of furniture would. Its callbacks do nothing.
void Open(std::string_view name);

} // namespace Deepcall::Testing::Showcase
