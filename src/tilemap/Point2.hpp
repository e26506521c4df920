#pragma once

#include "engine/base/Math.hpp"
#include "tilemap/Fwd.hpp"

#include <cstdint>
#include <string>
#include <unordered_set>

namespace Tessary {

/// A position on a grid, y growing upward.
struct Point2 {
    int x = 0;
    int y = 0;

    static const Point2 zero;

    /// Truncates toward zero.
    static Point2 From(Vec2 vector) { return {static_cast<int>(vector.x), static_cast<int>(vector.y)}; }
    Vec2 ToVec2() const { return {x, y}; }

    /// Computed in 32 bits, wrapping on overflow.
    float sqrMagnitude() const;
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    constexpr bool IsInsideRect(int left, int bottom, int width, int height) const {
        return x >= left && x < left + width && y >= bottom && y < bottom + height;
    }

    /// Too coarse to key a container with; `std::hash` is the one for that.
    constexpr int GetHashCode() const { return x ^ y; }
    std::string ToString() const;

    constexpr Point2 operator+(Point2 other) const { return {x + other.x, y + other.y}; }
    constexpr Point2 operator-(Point2 other) const { return {x - other.x, y - other.y}; }
    constexpr Point2 operator-() const { return {-x, -y}; }
    constexpr Point2 operator*(int n) const { return {x * n, y * n}; }
    friend constexpr Point2 operator*(int n, Point2 point) { return point * n; }
    /// Truncates toward zero.
    constexpr Point2 operator/(int n) const { return {x / n, y / n}; }
    constexpr bool operator==(const Point2&) const = default;
};

inline constexpr Point2 Point2::zero{};

} // namespace Tessary

template <>
struct std::hash<Tessary::Point2> {
    std::size_t operator()(Tessary::Point2 point) const noexcept {
        return std::uint64_t{static_cast<std::uint32_t>(point.x)} << 32 | static_cast<std::uint32_t>(point.y);
    }
};

namespace Tessary {
using PointSet = std::unordered_set<Point2>;
}
