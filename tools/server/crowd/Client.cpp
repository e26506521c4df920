#include "server/crowd/Client.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace Crowd {
namespace {

using namespace std::chrono_literals;

/// The game's own time-out.
constexpr auto SlowClientTimeout = 15s;

} // namespace

in_addr_t crowdAddress(int third, int index) {
    const int address = index / CrowdPerAddress;
    return loopback(third + address / 250, 1 + address % 250);
}

int connectTo(std::uint16_t port, in_addr_t from, int window) {
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    if (socketFd >= 0 && window > 0)
        setsockopt(socketFd, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    const sockaddr_in source{AF_INET, 0, {htonl(from)}, {}};
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    if (socketFd >= 0 && bind(socketFd, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return socketFd;
    if (socketFd >= 0)
        close(socketFd);
    return -1;
}

bool hungUp(int socketFd) {
    pollfd poller{socketFd, POLLRDHUP, 0};
    return poll(&poller, 1, 0) == 1 && (poller.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

std::string fingerprintOf(SSL* ssl) {
    X509* certificate = SSL_get1_peer_certificate(ssl);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    std::string hex;
    if (certificate && X509_digest(certificate, EVP_sha1(), digest, &size))
        for (unsigned i = 0; i < size; ++i)
            hex += fmt::format("{:02X}", digest[i]);
    X509_free(certificate);
    return hex;
}

std::string askFrom(SSL_CTX* tls, const Market& market, in_addr_t from, std::string_view target) {
    Link link(tls, market, from);
    link.Send(fmt::format("GET /{} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", target));
    return link.ReadToEnd();
}

std::string ask(SSL_CTX* tls, const Market& market, std::string_view target) {
    return askFrom(tls, market, Home, target);
}

std::string askAsTheGame(SSL_CTX* tls, const Market& market, std::string_view target) {
    Link link(tls, market, Home, 0, 0s, true);
    link.Send(fmt::format("GET /{} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", target));
    return link.ReadToEnd();
}

std::string accessTokenOf(std::string_view reply) {
    const auto at = reply.find(R"("at":")");
    if (at == std::string::npos)
        throw std::runtime_error(fmt::format("no token in '{}'", reply));
    return std::string(reply.substr(at + 6, reply.find('"', at + 6) - at - 6));
}

/// An account registered from `from`, with its access token.
std::string accountOf(SSL_CTX* tls, const Market& market, in_addr_t from, std::string_view name) {
    return accessTokenOf(askFrom(tls, market, from, fmt::format("api1/R0001?ov=1&av=2&n={}", name)));
}

bool askSlowly(SSL_CTX* tls, const Market& market, const std::string& target, std::chrono::milliseconds step) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const timeval limit{std::chrono::duration_cast<std::chrono::seconds>(SlowClientTimeout).count(), 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const sockaddr_in source{AF_INET, 0, {htonl(loopback(0, 3))}, {}};
    const sockaddr_in address{AF_INET, htons(market.port), {htonl(INADDR_LOOPBACK)}, {}};
    bool answered = false;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        SSL* ssl = SSL_new(tls);
        SSL_set_fd(ssl, fd);
        std::this_thread::sleep_for(step);
        if (SSL_connect(ssl) == 1 && fingerprintOf(ssl) == market.fingerprint) {
            std::this_thread::sleep_for(step);
            const std::string request = fmt::format("GET /{} HTTP/1.1\r\n\r\n", target);
            std::string reply;
            char chunk[16384];
            if (SSL_write(ssl, request.data(), static_cast<int>(request.size())) > 0)
                for (int got = 0; (got = SSL_read(ssl, chunk, sizeof chunk)) > 0;)
                    reply.append(chunk, got);
            answered = reply.find(R"({"r":"100")") != std::string::npos;
        }
        SSL_free(ssl);
    }
    close(fd);
    return answered;
}

} // namespace Crowd
