#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// A malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

/// In characters, not bytes.
std::size_t Length(std::string_view text);
/// The first `count` characters.
std::string Prefix(std::string_view text, std::size_t count);

} // namespace Engine::Utf8
