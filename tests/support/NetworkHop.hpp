#pragma once

#include "online/api/ServerEndpoint.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Deepcall::Testing {

/// A network path between clients and a server on loopback, which can hold back what a client sends or what the server
/// answers and let it through later, as a slow network would, or lose it. Each client connection is relayed over one
/// connection of its own to the server, opened the moment the client's is accepted.
///
/// The hop reads the framing of the TLS records that pass (never their contents) to tell where a client's handshake
/// ends, where its request ends and where the server's reply ends.
class NetworkHop {
public:
    enum class Hold {
        Nothing,
        /// A client's first record, its hello, passes; all it sends after that is held. A client of TLS 1.3 then
        /// believes its request sent, and the server has not even finished the handshake.
        Requests,
        /// All that a client sends passes, and what the server sends once the request has come is held: the server
        /// has acted on it, and the client waits.
        Replies,
    };

    /// Relays to the server at `upstream`'s loopback port; the hop's endpoint keeps the server's fingerprint.
    explicit NetworkHop(const ServerEndpoint& upstream);
    ~NetworkHop();
    NetworkHop(const NetworkHop&) = delete;
    NetworkHop& operator=(const NetworkHop&) = delete;

    const ServerEndpoint& Endpoint() const { return mEndpoint; }

    /// For what passes from now on, on every connection, open or new. What is held already stays held, and so does
    /// all that follows it on its way, until `Release` or `Drop`.
    void SetHold(Hold hold);
    /// Lets everything held go on, in order, and holds nothing more. Where a client hung up meanwhile, what it sent
    /// still reaches the server, which then sees it hang up too.
    void Release();
    /// Throws away what is held, and closes those connections on both sides. Holds nothing more either.
    void Drop();

    /// Whether `count` connections in all have had a whole request / a whole reply held, within `limit`. A request
    /// ends with the client's first record of less than 2^14 bytes of plain text, a reply with the server's alert
    /// that closes the connection.
    bool WaitForHeldRequests(int count, std::chrono::milliseconds limit = std::chrono::seconds(10));
    bool WaitForHeldReplies(int count, std::chrono::milliseconds limit = std::chrono::seconds(10));
    /// Whether the server has sent `count` whole replies in all, held or passed on, within `limit`: a request that
    /// was let through has then been acted on.
    bool WaitForReplies(int count, std::chrono::milliseconds limit = std::chrono::seconds(10));
    /// Whether every released byte has been written on (or its peer has gone), within `limit`.
    bool WaitUntilDelivered(std::chrono::milliseconds limit = std::chrono::seconds(10));

    /// Client connections accepted so far.
    int Accepted() const;

private:
    struct Flow;
    class Link;

    void run();
    void accept();
    void relay(Link& link, Flow& flow);
    void note(Link& link, const Flow& flow, std::uint8_t type, std::size_t length, bool isHeld);
    void deliver(Flow& flow);
    void wake() const;
    bool waitFor(std::chrono::milliseconds limit, const auto& isDone);

    ServerEndpoint mEndpoint;
    std::uint16_t mUpstreamPort;
    int mListener = -1;
    /// Written to so that the relay thread looks again at what it waits for.
    int mWakeRead = -1;
    int mWakeWrite = -1;

    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    bool mIsStopping = false;
    Hold mHold = Hold::Nothing;
    int mAccepted = 0;
    int mHeldRequests = 0;
    int mHeldReplies = 0;
    int mReplies = 0;
    std::vector<std::unique_ptr<Link>> mLinks;
    std::thread mThread;
};

} // namespace Deepcall::Testing
