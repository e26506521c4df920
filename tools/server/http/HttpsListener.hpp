#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Market {

/// Answers HTTPS GET requests with JSON, one request per connection, from its construction to its destruction.
/// Holds no more connections and bytes than its options allow, and hands memory back once a crowd has gone.
class HttpsListener {
public:
    static constexpr std::chrono::milliseconds DefaultRequestDeadline = std::chrono::seconds(20);

    struct Options {
        std::string address = "127.0.0.1";
        /// 0 takes any free one.
        std::uint16_t port = 0;
        /// For a whole connection, from the handshake to the last byte of the reply.
        std::chrono::milliseconds timeout = std::chrono::seconds(30);
        /// From the accept to the last byte of the request's header, handshake included. A request that arrives whole
        /// only later is never handed to the handler: it is dropped unanswered and its connection closed. A client can
        /// so be sure that a request it gave up on is not acted on once this time has passed since it sent it.
        std::chrono::milliseconds requestDeadline = DefaultRequestDeadline;
        /// Beyond it the oldest connection whose reply is out is closed, else the oldest still sending its request, or
        /// the new one when every one is being answered.
        std::size_t maxConnections = 512;
        /// From one address at once (of IPv6, one network of 64 bits). Beyond it that address's new connections are
        /// refused, and no other's is closed for them. A game holds two at most, each for a moment, so that many
        /// players behind one shared address get along with it, while one address takes an eighth of all at most.
        std::size_t maxConnectionsPerAddress = 64;
        /// Over all requests not yet answered and all replies not yet taken by their clients, the socket's queue
        /// and the connection's TLS state included. Beyond it, of the connections holding 64 KiB or more, the one that
        /// moves its bytes on the slowest over a window is cut off (a reply read slowly or left unread, a request that
        /// stopped arriving or waited long for its turn, a TLS state that has stood still), first of an address that
        /// holds several, else the slowest of all (`Admission`), so that a request or reply as large as one may be
        /// still goes through.
        std::size_t maxHeldBytes = 16 << 20;
    };

    /// A reply's body. Shared, so that a kept reply can go to many clients without a copy for each.
    using Body = std::shared_ptr<const std::string>;
    /// From a request's path and query, and the address it came from (`PeerName`), to the reply's body. Runs on the
    /// listener's one thread, so never twice at once.
    using Handler = std::function<Body(std::string_view target, std::string_view from)>;

    /// A home layout travels in the request line; the fullest home comes to 1.75 MB.
    static constexpr std::uint32_t MaxRequestBytes = 4 << 20;

    /// Throws `std::runtime_error` when the identity cannot be used or the port cannot be had.
    HttpsListener(const Options& options, const std::string& identityFile, Handler handler);
    ~HttpsListener();

    std::uint16_t Port() const;

    /// Runs `work` on the listener's thread, `delay` from now, between two requests' turns: the server's own work,
    /// which so never runs while a request is being answered. From any thread.
    void Later(std::chrono::steady_clock::duration delay, std::function<void()> work);

    /// Ends the thread, so that nothing is answered after, before the handler's owner goes. Work still to come never
    /// runs.
    void Stop();

private:
    class Acceptor;

    std::unique_ptr<Acceptor> mAcceptor;
};

} // namespace Market
