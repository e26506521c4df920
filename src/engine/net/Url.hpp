#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An "https://host[:port]/target" address, split up.
struct Url {
    std::string host;
    std::string port;
    std::string target;

    /// None for any other scheme, and for an address that holds a space or a control character.
    static std::optional<Url> Parse(std::string_view address);

    /// A value as it stands in a query: "+" for a space, letters, digits and *()~-_. unchanged, every other byte as "%"
    /// and two lower-case hexadecimal digits.
    static std::string Escape(std::string_view value);

    /// The value of the Host header.
    std::string Authority() const;
};

} // namespace Engine
