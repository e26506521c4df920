#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// None unless the whole text spells a number that fits `T`. A whole number may be given a base other than ten.
template <class T = std::int64_t>
std::optional<T> ParseNumber(std::string_view text, auto... base) {
    T number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number, base...);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

} // namespace Engine
