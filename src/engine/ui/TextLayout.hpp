#pragma once

#include "engine/base/Math.hpp"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A text broken into lines. It is the same at every window size.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// Breaks between any two characters, but not inside a Latin word or a number, not before closing punctuation
    /// or a small kana, and not after an opening bracket.
    static TextLayout Of(std::string_view text, float fontSize, float lineSpacing, float maxWidth = Unlimited);

    std::vector<Line> lines;
    float fontSize = 0;
    float lineHeight = 0;
    Vec2 size;
};

} // namespace Engine
