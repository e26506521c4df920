/*
 * Measures a grid point's squared length and formats the point as text.
 */
#include "tilemap/Point2.hpp"

#include <fmt/core.h>

namespace Tessary {

float Point2::sqrMagnitude() const {
    // Unsigned, because signed overflow is undefined; 65536 squares to 0.
    const auto square = [](int value) { return static_cast<std::uint32_t>(value) * static_cast<std::uint32_t>(value); };
    return static_cast<float>(static_cast<std::int32_t>(square(x) + square(y)));
}

std::string Point2::ToString() const {
    return fmt::format("({}, {})", x, y);
}

} // namespace Tessary
