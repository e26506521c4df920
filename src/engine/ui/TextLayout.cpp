/*
 * Breaks text at its newlines and then into lines that fit the width. Of takes one line at a time
 * from the rest of a paragraph; firstLineLength measures how much fits, in shares of the font
 * size, and steps back to a permitted break.
 */
#include "engine/ui/TextLayout.hpp"

#include "engine/base/Utf8.hpp"
#include "engine/ui/Font.hpp"

namespace Engine {
namespace {

// The space at the end of this list makes a line break after a blank, not before it.
constexpr std::u32string_view NeverFirst =
    U"、。，．・：；？！ー…‥）」』】］｝〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ々％%,.:;?!)]} ";
constexpr std::u32string_view NeverLast = U"（「『【［｛〈《([{";

// ASCII punctuation counts too, so "3.50" stays whole.
bool isWordCharacter(char32_t character) {
    return character > U' ' && character < 0x7f;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    return NeverFirst.find(after) == std::u32string_view::npos && NeverLast.find(before) == std::u32string_view::npos &&
           !(isWordCharacter(before) && isWordCharacter(after));
}

/// How many characters of a paragraph go on its first line; at least one.
std::size_t firstLineLength(std::u32string_view paragraph, float maxEms) {
    std::size_t fitting = 0;
    for (float width = 0; fitting < paragraph.size(); ++fitting) {
        width += Font::Current().Advance(paragraph[fitting]);
        if (width > maxEms)
            break;
    }
    if (fitting == paragraph.size())
        return fitting;
    // If four characters of "ab cd" fit, the break between c and d is refused and the line becomes
    // "ab " with its space.
    for (std::size_t length = fitting; length > 0; --length)
        if (mayBreakBetween(paragraph[length - 1], paragraph[length]))
            return length;
    // With no permitted break the word is cut. Taking at least one character keeps Of from looping
    // forever in a very narrow rectangle.
    return std::max<std::size_t>(fitting, 1);
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, float fontSize, float lineSpacing, float maxWidth) {
    TextLayout layout{.fontSize = fontSize, .lineHeight = fontSize * lineSpacing};
    const std::u32string characters = Utf8::Decode(text);
    // The bound is inclusive, so empty text still gives one line and "a\n" gives two.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        const std::u32string_view rest = std::u32string_view(characters).substr(start, end - start);
        // The small allowance keeps rounding in the division from breaking a line that fits
        // exactly.
        Line line{std::u32string(rest.substr(0, firstLineLength(rest, maxWidth / fontSize + 1e-3f)))};
        for (const char32_t character : line.characters)
            line.width += Font::Current().Advance(character) * fontSize;

        start = line.characters.size() == rest.size() ? end + 1 : start + line.characters.size();
        layout.size = {std::max(layout.size.x, line.width), layout.size.y + layout.lineHeight};
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

} // namespace Engine
