#include "server/FromAddress.hpp"

#include <fmt/core.h>

namespace Deepcall::Testing {

std::string FetchFrom(std::uint16_t port, int last, std::string_view target) {
    Client client(port, Client::Kind::Tls, Loopback(last));
    client.Send(fmt::format("GET /{} HTTP/1.1\r\n\r\n", target));
    const std::string reply = client.ReadToEnd();
    const auto body = reply.find("\r\n\r\n");
    return body == std::string::npos ? reply : reply.substr(body + 4);
}

} // namespace Deepcall::Testing
