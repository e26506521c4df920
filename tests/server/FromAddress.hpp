#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Deepcall::Testing {

/// The body of the market's reply to one request sent from the loopback address 127.0.0.`last`, over TLS: the shares
/// of an address and the board count by the address that an account was registered from.
std::string FetchFrom(std::uint16_t port, int last, std::string_view target);

} // namespace Deepcall::Testing
