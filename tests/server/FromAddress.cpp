#include "server/FromAddress.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <memory>

namespace Deepcall::Testing {

std::string FetchFrom(std::uint16_t port, int last, std::string_view target) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in source{AF_INET, 0, {htonl((127U << 24) | static_cast<in_addr_t>(last))}, {}};
    const sockaddr_in market{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    EXPECT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&market), sizeof market), 0);
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(tls.get()), SSL_free);
    SSL_set_fd(ssl.get(), fd);
    EXPECT_EQ(SSL_connect(ssl.get()), 1);
    const std::string request = fmt::format("GET /{} HTTP/1.1\r\n\r\n", target);
    SSL_write(ssl.get(), request.data(), static_cast<int>(request.size()));
    std::string reply;
    char chunk[4096];
    for (int got = 0; (got = SSL_read(ssl.get(), chunk, sizeof chunk)) > 0;)
        reply.append(chunk, static_cast<std::size_t>(got));
    close(fd);
    const auto body = reply.find("\r\n\r\n");
    return body == std::string::npos ? reply : reply.substr(body + 4);
}

} // namespace Deepcall::Testing
