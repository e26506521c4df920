/*
 * Splits an HTTPS address into host, port and target, and writes such parts back for a request.
 * Parse strips the brackets of an IPv6 host and fills in the default port; Authority undoes both.
 */
#include "engine/net/Url.hpp"

#include "engine/base/Number.hpp"

#include <algorithm>
#include <cstdint>

namespace Engine {
namespace {

constexpr std::string_view Scheme = "https://";
constexpr std::string_view DefaultPort = "443";

bool isVisible(char c) {
    // Bytes beyond ASCII fail whether char is signed or not.
    return c > ' ' && c <= '~';
}

bool isUnreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("*()~-_.").find(c) != std::string_view::npos;
}

bool isPort(std::string_view text) {
    return ParseNumber<std::uint16_t>(text).has_value();
}

} // namespace

std::optional<Url> Url::Parse(std::string_view address) {
    if (!address.starts_with(Scheme) || !std::ranges::all_of(address, isVisible))
        return std::nullopt;
    address.remove_prefix(Scheme.size());

    const auto slash = address.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    auto host = address.substr(0, slash);
    auto port = DefaultPort;
    // A closing bracket at the end means that the last colon belongs to an IPv6 address: "[::1]"
    // keeps the default port, "[::1]:8443" splits.
    if (const auto colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    if (host.empty() || !isPort(port))
        return std::nullopt;
    return Url{std::string(host), std::string(port), std::string(address.substr(slash))};
}

std::string Url::Escape(std::string_view value) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        // A negative char would give negative indices into Digits. Byte 0xE9 becomes "%e9".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c))
            escaped += c;
        else if (c == ' ')
            escaped += '+';
        else
            escaped += {'%', Digits[byte / 16], Digits[byte % 16]};
    }
    return escaped;
}

std::string Url::Authority() const {
    const auto name = host.find(':') == std::string::npos ? host : "[" + host + "]";
    return port == DefaultPort ? name : name + ":" + port;
}

} // namespace Engine
