#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// The non-empty pieces between any of the separators.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");
/// None unless the whole text is a number.
std::optional<double> ToNumber(std::string_view text);

} // namespace Bake
