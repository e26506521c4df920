#pragma once

namespace Master {

/// A map cell, y counted downward from the top row.
struct Point {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Point&) const = default;
};

/// Where a table of gate cells has no gate.
inline constexpr Point NoGate{};

} // namespace Master
