/*
 * Pairs a float colour for arithmetic with a byte colour for compact pixels, and converts between
 * them. The float operators treat alpha like the other channels and never clamp, so a sum may
 * exceed 1 until Color32::From brings it back into range.
 */
#pragma once

#include "engine/base/Math.hpp"

#include <cstdint>

namespace Engine {

/// Straight (not premultiplied) RGBA, 0 to 1. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // For 0xFF8000 the shifts give 255, 128 and 0, so red is 1, green about 0.502 and blue 0.
        // Bits above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too: White times 0.5 is half transparent, not an opaque grey.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

/// Eight bits a channel.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Each channel is clamped and truncated, not rounded.
    static constexpr Color32 From(Color color) {
        // Clamping first keeps the cast within a byte: 2 gives 255, and 0.5 gives 127.5, cut to
        // 127.
        const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255); };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }

    constexpr Color ToColor() const {
        const auto channel = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
        return {channel(r), channel(g), channel(b), channel(a)};
    }

    bool operator==(const Color32&) const = default;
};

} // namespace Engine
