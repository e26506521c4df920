#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace Deepcall::Testing {

/// Loopback has a whole network of addresses: 127.0.0.1, and others for clients that must come from elsewhere.
constexpr in_addr_t Loopback(int last) {
    return (127U << 24) | static_cast<in_addr_t>(last);
}

/// A client of the listener from a loopback address: over TLS, or a bare connection that never says a word. A client
/// with a small window takes in hardly any of a reply that it does not read, which so stays with the server, as it
/// would on a real network.
class Client {
public:
    enum class Kind { Tls, TlsSmallWindow, Silent };

    /// A crowd's connection (`mayBeCut`) may be cut off as early as its handshake, whose TLS state counts among the
    /// bytes that the server holds.
    Client(std::uint16_t port, Kind kind, in_addr_t from = Loopback(1), bool mayBeCut = false)
        : mFd(socket(AF_INET, SOCK_STREAM, 0)) {
        if (kind == Kind::TlsSmallWindow) {
            const int bytes = 4096;
            setsockopt(mFd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
        }
        const sockaddr_in source{AF_INET, 0, {htonl(from)}, {}};
        EXPECT_EQ(bind(mFd, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(connect(mFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        if (kind == Kind::Silent)
            return;
        mSsl = SSL_new(mTls.get());
        SSL_set_fd(mSsl, mFd);
        const int connected = SSL_connect(mSsl);
        if (!mayBeCut) {
            EXPECT_EQ(connected, 1);
        }
    }
    Client(const Client&) = delete;
    ~Client() {
        SSL_free(mSsl);
        close(mFd);
    }

    /// For a client that speaks TLS on its own terms over a silent one.
    int Descriptor() const { return mFd; }

    /// May fail halfway, once the server has hung up.
    void Send(std::string_view bytes) { SSL_write(mSsl, bytes.data(), static_cast<int>(bytes.size())); }

    /// With `pause` after each piece.
    std::string ReadToEnd(std::chrono::milliseconds pause = {}) {
        std::string all;
        char chunk[4096];
        for (int got = 0; (got = SSL_read(mSsl, chunk, sizeof chunk)) > 0; std::this_thread::sleep_for(pause))
            all.append(chunk, got);
        return all;
    }

    bool HungUpWithin(std::chrono::milliseconds time) {
        pollfd poller{mFd, POLLRDHUP, 0};
        return poll(&poller, 1, static_cast<int>(time.count())) == 1;
    }

    /// Tells the server that it will send nothing more, as a client may while it still reads.
    void SayLast() { SSL_shutdown(mSsl); }

    /// Waits for the first byte of the reply, and leaves it unread.
    bool ReplyBegins() {
        char first = 0;
        return SSL_peek(mSsl, &first, 1) == 1;
    }

private:
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> mTls{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    int mFd;
    SSL* mSsl = nullptr;
};

/// The body of the market's reply to one request sent from the loopback address 127.0.0.`last`, over TLS: the shares
/// of an address and the board count by the address that an account was registered from.
std::string FetchFrom(std::uint16_t port, int last, std::string_view target);

} // namespace Deepcall::Testing
