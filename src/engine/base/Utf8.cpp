/*
 * Converts between UTF-8 bytes and code points. Decode, Length and Prefix all step through the
 * text with the same helper, so they agree on what counts as one character, even in malformed
 * text. Each step removes at least one byte, so their loops end.
 */
#include "engine/base/Utf8.hpp"

#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr char32_t Replacement = U'\uFFFD';
constexpr char32_t LastCharacter = 0x10FFFF;

/// Takes one character off the front of a text that is not empty.
char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the kind of byte: none for ASCII, one for a stray continuation
    // byte, two to four for the length of a sequence.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    char32_t character = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text and is read as the next lead: E2 41
        // gives U+FFFD and then "A".
        if (text.empty() || (static_cast<unsigned char>(text.front()) & 0xc0U) != 0x80)
            return Replacement;
        character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3fU);
        text.remove_prefix(1);
    }
    return character <= LastCharacter ? character : Replacement;
}

} // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += take(text);
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        if (character < 0x80) {
            bytes += static_cast<char>(character);
            continue;
        }
        const int trailing = 1 + (character >= 0x800 ? 1 : 0) + (character >= 0x10000 ? 1 : 0);
        // The cast keeps the low byte. For U+20AC there are two trailing bytes: 0xff80 >> 2 ends
        // in E0, joined with 2 gives E2, and 82 and AC follow.
        bytes += static_cast<char>(0xff80U >> trailing | character >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80U | (character >> (6 * i) & 0x3fU));
    }
    return bytes;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length)
        take(text);
    return length;
}

std::string Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        take(rest);
    // `rest` is a tail of `text`, so the difference in size is the bytes taken; malformed ones are
    // copied unchanged.
    return std::string(text.substr(0, text.size() - rest.size()));
}

} // namespace Engine::Utf8
