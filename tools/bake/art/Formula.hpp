#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Bake {

using VariableReader = std::function<double(std::string_view name)>;

/// The value of a formula made of numbers, variables, + - * / %, brackets and the functions abs, round, floor, sin,
/// cos (in degrees) and noise (a fixed scatter in [0, 1)). None if it is malformed.
std::optional<double> Evaluate(std::string_view formula, const VariableReader& variable);

} // namespace Bake
