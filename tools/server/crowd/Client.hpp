#pragma once

#include "engine/net/TlsChoices.hpp"
#include "server/crowd/Market.hpp"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Crowd {

using Clock = std::chrono::steady_clock;

/// Spread over addresses so that each stays well within what the server takes from one, which would refuse the rest.
constexpr int CrowdPerAddress = 20;
/// Small enough that a reply left unread stays with the server, as it would on a real network.
constexpr int UnreadWindowBytes = 4096;
/// More than the session tickets that follow a handshake.
constexpr int AfterHandshakeBytes = 1500;
/// The budget of one request line, head and parameters included; `MaxRequestBytes` of the listener.
constexpr std::size_t RequestLineBytes = (4 << 20) - 512;

/// 127.0.0.1 and the rest of the loopback network, in host order.
constexpr in_addr_t Home = INADDR_LOOPBACK;
constexpr in_addr_t loopback(int third, int fourth) {
    return (127U << 24) | (static_cast<in_addr_t>(third) << 8) | static_cast<in_addr_t>(fourth);
}
/// The `index`th member of a crowd whose part begins at 127.0.`third`.1.
in_addr_t crowdAddress(int third, int index);

/// `window`, when given, is the receive buffer's size.
int connectTo(std::uint16_t port, in_addr_t from = Home, int window = 0);
/// Whether the server has hung up, without waiting.
bool hungUp(int socketFd);
std::string fingerprintOf(SSL* ssl);

/// A TLS connection to the market, whose certificate is checked against the one the server announced.
class Link {
public:
    /// `patience`: how long a write or a read of it waits before it gives up; zero for as long as it takes.
    /// `asTheGame`: with the game's own key exchanges and signatures, whatever the machine's configuration lists, which
    /// the rest of the crowd speaks.
    Link(SSL_CTX* tls, const Market& market, in_addr_t from = Home, int window = 0,
         std::chrono::seconds patience = std::chrono::seconds(0), bool asTheGame = false)
        : mFd(connectTo(market.port, from, window)), mSsl(SSL_new(tls)) {
        if (asTheGame)
            Engine::UseOwnTlsChoices(mSsl);
        if (patience > std::chrono::seconds(0)) {
            const timeval limit{patience.count(), 0};
            setsockopt(mFd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            setsockopt(mFd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        }
        SSL_set_fd(mSsl, mFd);
        mOpen = mFd >= 0 && SSL_connect(mSsl) == 1 && fingerprintOf(mSsl) == market.fingerprint;
    }
    Link(const Link&) = delete;
    ~Link() {
        SSL_free(mSsl);
        if (mFd >= 0)
            close(mFd);
    }

    bool Open() const { return mOpen && !hungUp(mFd); }
    /// Whether more has come than the handshake leaves behind: the reply has begun.
    bool ReplyBegun() const {
        int queued = 0;
        return ioctl(mFd, FIONREAD, &queued) == 0 && queued > AfterHandshakeBytes;
    }
    bool Send(std::string_view bytes) {
        mOpen = mOpen && SSL_write(mSsl, bytes.data(), static_cast<int>(bytes.size())) > 0;
        mGaveUp = !mOpen && (errno == EAGAIN || errno == EWOULDBLOCK);
        return mOpen;
    }
    /// Whether the last `Send` failed as its patience ran out, not as the server hung up.
    bool GaveUp() const { return mGaveUp; }
    /// The status line of the reply, or nothing.
    std::string Status() {
        std::string all;
        char chunk[16384];
        for (int got = 0; all.find("\r\n") == std::string::npos && (got = SSL_read(mSsl, chunk, sizeof chunk)) > 0;)
            all.append(chunk, got);
        return all.substr(0, all.find("\r\n"));
    }
    std::string ReadToEnd() {
        std::string all;
        char chunk[16384];
        for (int got = 0; (got = SSL_read(mSsl, chunk, sizeof chunk)) > 0;)
            all.append(chunk, got);
        return all;
    }

    /// No faster than `bytesPerSecond` on average, `piece` bytes at a time at most.
    std::string ReadAtPace(double bytesPerSecond, std::size_t piece) {
        std::string all;
        std::vector<char> chunk(piece);
        // From the first byte, so that the wait for the reply to begin is not made up for afterwards.
        std::optional<Clock::time_point> start;
        for (int got = 0; (got = SSL_read(mSsl, chunk.data(), static_cast<int>(piece))) > 0;) {
            start = start.value_or(Clock::now());
            all.append(chunk.data(), static_cast<std::size_t>(got));
            std::this_thread::sleep_until(
                *start + std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double>(static_cast<double>(all.size()) / bytesPerSecond)));
        }
        return all;
    }

private:
    int mFd;
    SSL* mSsl;
    bool mOpen = false;
    bool mGaveUp = false;
};

std::string askFrom(SSL_CTX* tls, const Market& market, in_addr_t from, std::string_view target);
std::string ask(SSL_CTX* tls, const Market& market, std::string_view target);
/// From 127.0.0.1, as the game asks.
std::string askAsTheGame(SSL_CTX* tls, const Market& market, std::string_view target);
std::string accessTokenOf(std::string_view reply);
/// An account registered from `from`, with its access token.
std::string accountOf(SSL_CTX* tls, const Market& market, in_addr_t from, std::string_view name);
/// A board request from 127.0.0.3 with `step` between connecting, the handshake and the request, and the game's
/// time-out for each.
bool askSlowly(SSL_CTX* tls, const Market& market, const std::string& target, std::chrono::milliseconds step);

} // namespace Crowd
