#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Deepcall {

/// The number that a value of a reply spells; none unless the whole text is a decimal number that fits.
template <std::integral T = std::int64_t>
std::optional<T> ReplyNumber(std::string_view text_) {
    T number{};
    const char* last = text_.data() + text_.size();
    const auto [end, error] = std::from_chars(text_.data(), last, number);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

/// For a value that was found readable when its reply arrived.
template <std::integral T = std::int64_t>
T CheckedNumber(std::string_view text_) {
    return ReplyNumber<T>(text_).value(); // NOLINT(bugprone-unchecked-optional-access): throws if it was not.
}

} // namespace Deepcall
