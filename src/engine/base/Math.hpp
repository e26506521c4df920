/*
 * Small vector, angle and rectangle helpers over glm's float vectors. Angles are passed in degrees
 * and become radians only around the trigonometric calls. A rectangle is just its two corners,
 * which nothing here reorders, so one whose min lies beyond its max counts as empty.
 */
#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

using Vec2 = glm::vec2;

constexpr float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: a `t` outside 0 to 1 extrapolates.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    // From 10 to 20, a `t` of 1.5 gives 25.
    return from + (to - from) * t;
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

/// The zero vector for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    // The threshold also keeps a tiny length from being used as a divisor.
    return length > 1e-5f ? v / length : Vec2{};
}

/// To whole numbers, halves upward.
inline Vec2 Rounded(Vec2 v) {
    // Adding a half and taking the floor treats both signs alike: 2.5 becomes 3 and -1.5 becomes
    // -1, where std::round would give -2.
    return {std::floor(v.x + 0.5f), std::floor(v.y + 0.5f)};
}

/// Turns counter-clockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
    const float c = std::cos(Radians(degrees));
    const float s = std::sin(Radians(degrees));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// Degrees counter-clockwise from the x axis.
inline float AngleOf(Vec2 v) {
    // From -180 to 180.
    return Degrees(std::atan2(v.y, v.x));
}

/// An axis-aligned rectangle, half-open: it holds `min` and not `max`.
struct Rect {
    Vec2 min;
    Vec2 max;

    // Empty by IsEmpty, yet a useful start for Union, which takes in the corners of empty
    // rectangles too: At({0, 0}) joined with At({3, 2}) spans 3 by 2.
    static Rect At(Vec2 point) { return {point, point}; }
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const {
        // Strict comparisons, to match the half-open edges: rectangles that only share an edge do
        // not overlap.
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const {
        // Rectangles that lie apart give a min beyond the max, so check IsEmpty before using the
        // size, which may be negative.
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    Rect Union(const Rect& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

} // namespace Engine
