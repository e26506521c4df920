#include "support/NetworkHop.hpp"

#include "engine/net/Url.hpp"
#include "support/TestMarket.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Deepcall::Testing {
namespace {

constexpr std::size_t RecordHeaderBytes = 5;
constexpr std::uint8_t AlertRecord = 21;
constexpr std::uint8_t ApplicationDataRecord = 23;
/// Under TLS 1.3 every record after the hellos is sealed as application data: its plain text, one byte of its real
/// type, and the 16-byte tag of each cipher suite offered by default. A write is cut into records of 2^14 bytes of
/// plain text, so any shorter record ends the write.
constexpr std::size_t SealTagBytes = 16;
constexpr std::size_t FullRecordBytes = (1 << 14) + 1 + SealTagBytes;
/// A close_notify, as TLS 1.3 seals it: two bytes of alert.
constexpr std::size_t SealedAlertBytes = 2 + 1 + SealTagBytes;

constexpr std::size_t ReadBytes = 64 << 10;
/// Beyond this much waiting to be written on, its source is not read for a while; what is held has no bound.
constexpr std::size_t MaxQueuedBytes = 1 << 20;

struct Record {
    std::uint8_t type;
    std::size_t length;
};

/// Follows the 5-byte headers of the TLS records that pass one way.
class RecordReader {
public:
    /// How many of `bytes` belong to the record under way; `ended` tells whether they end it.
    std::size_t Take(std::string_view bytes, std::optional<Record>& ended) {
        ended.reset();
        std::size_t taken = 0;
        while (mHeaderBytes < RecordHeaderBytes && taken < bytes.size())
            mHeader[mHeaderBytes++] = static_cast<std::uint8_t>(bytes[taken++]);
        if (mHeaderBytes < RecordHeaderBytes)
            return taken;
        const std::size_t length = std::size_t{mHeader[3]} << 8 | mHeader[4];
        const auto body = std::min(length - mBodyBytes, bytes.size() - taken);
        mBodyBytes += body;
        taken += body;
        if (mBodyBytes == length) {
            ended = Record{mHeader[0], length};
            mHeaderBytes = 0;
            mBodyBytes = 0;
        }
        return taken;
    }

private:
    std::array<std::uint8_t, RecordHeaderBytes> mHeader{};
    std::size_t mHeaderBytes = 0;
    std::size_t mBodyBytes = 0;
};

} // namespace

/// The bytes that pass one way over a link.
struct NetworkHop::Flow {
    int from;
    int to;
    RecordReader records;
    int recordsEnded = 0;
    /// To be written on, from `sent` on.
    std::string queue;
    std::size_t sent = 0;
    std::string held;
    /// The source hung up, or failed.
    bool isSourceEnded = false;
    /// Writing on failed: what comes is thrown away.
    bool isSinkGone = false;
    bool isSinkShut = false;

    std::size_t Pending() const { return queue.size() - sent; }
    bool IsDelivered() const { return Pending() == 0 || isSinkGone; }
    bool IsOver() const { return isSourceEnded && held.empty() && IsDelivered(); }

    void Release() {
        queue += held;
        std::string().swap(held);
    }
};

namespace {

void closeQuietly(int& socket) {
    if (socket >= 0)
        close(socket);
    socket = -1;
}

void setNoDelay(int socket) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

int connectTo(std::uint16_t port) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    if (server < 0 || connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address)) {
        if (server >= 0)
            close(server);
        return -1;
    }
    fcntl(server, F_SETFL, fcntl(server, F_GETFL) | O_NONBLOCK);
    setNoDelay(server);
    return server;
}

std::uint16_t loopbackPortOf(const ServerEndpoint& endpoint) {
    const auto url = Engine::Url::Parse(endpoint.address);
    if (!url || url->port.empty())
        throw std::invalid_argument("the hop needs an address with a port: " + endpoint.address);
    return static_cast<std::uint16_t>(std::stoi(url->port));
}

} // namespace

/// One client's connection and the hop's own to the server.
class NetworkHop::Link {
public:
    Link(int client, int server) : up{.from = client, .to = server}, down{.from = server, .to = client} {}
    ~Link() {
        closeQuietly(up.from);
        closeQuietly(down.from);
    }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    bool Holds(const Flow& flow, Hold hold) const {
        if (!flow.held.empty())
            return true;
        if (&flow == &up)
            return hold == Hold::Requests && up.recordsEnded >= 1;
        return hold == Hold::Replies && isRequestBegun;
    }

    short EventsOf(int socket) const {
        const auto& in = socket == up.from ? up : down;
        const auto& out = socket == up.from ? down : up;
        const bool reads = !in.isSourceEnded && in.Pending() < MaxQueuedBytes;
        const bool writes = out.Pending() > 0 && !out.isSinkGone;
        return static_cast<short>((reads ? POLLIN : 0) | (writes ? POLLOUT : 0));
    }

    /// Client to server, and server to client.
    Flow up;
    Flow down;
    /// The server sealed a record before the client did: TLS 1.3, whose client seals its Finished first.
    bool isSealedEarly = false;
    int clientSealedRecords = 0;
    /// The server answers only a request that has begun, and what it sends before, its session tickets, the client
    /// needs for nothing: from there on all it sends may be held as its reply.
    bool isRequestBegun = false;
    bool isRequestEnded = false;
    bool isReplyEnded = false;
    bool isDropped = false;
};

NetworkHop::NetworkHop(const ServerEndpoint& upstream) : mUpstreamPort(loopbackPortOf(upstream)) {
    mListener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    std::array<int, 2> wake{-1, -1};
    if (mListener < 0 || bind(mListener, generic, size) || listen(mListener, SOMAXCONN) ||
        getsockname(mListener, generic, &size) || pipe2(wake.data(), O_NONBLOCK | O_CLOEXEC)) {
        closeQuietly(mListener);
        throw std::system_error(errno, std::generic_category(), "no loopback port for the hop");
    }
    mWakeRead = wake[0];
    mWakeWrite = wake[1];
    mEndpoint = LoopbackEndpoint(ntohs(address.sin_port), upstream.fingerprint);
    mThread = std::thread([this] { run(); });
}

NetworkHop::~NetworkHop() {
    {
        const std::scoped_lock lock(mMutex);
        mIsStopping = true;
    }
    wake();
    mThread.join();
    mLinks.clear();
    closeQuietly(mListener);
    closeQuietly(mWakeRead);
    closeQuietly(mWakeWrite);
}

void NetworkHop::SetHold(Hold hold) {
    const std::scoped_lock lock(mMutex);
    mHold = hold;
}

void NetworkHop::Release() {
    {
        const std::scoped_lock lock(mMutex);
        mHold = Hold::Nothing;
        for (const auto& link : mLinks) {
            link->up.Release();
            link->down.Release();
        }
    }
    wake();
}

void NetworkHop::Drop() {
    {
        const std::scoped_lock lock(mMutex);
        mHold = Hold::Nothing;
        for (const auto& link : mLinks) {
            if (link->isDropped || (link->up.held.empty() && link->down.held.empty()))
                continue;
            // The relay thread may be polling the sockets: it alone closes them.
            link->isDropped = true;
            shutdown(link->up.from, SHUT_RDWR);
            shutdown(link->down.from, SHUT_RDWR);
        }
    }
    wake();
}

bool NetworkHop::WaitForHeldRequests(int count, std::chrono::milliseconds limit) {
    return waitFor(limit, [&] { return mHeldRequests >= count; });
}

bool NetworkHop::WaitForHeldReplies(int count, std::chrono::milliseconds limit) {
    return waitFor(limit, [&] { return mHeldReplies >= count; });
}

bool NetworkHop::WaitForReplies(int count, std::chrono::milliseconds limit) {
    return waitFor(limit, [&] { return mReplies >= count; });
}

bool NetworkHop::WaitUntilDelivered(std::chrono::milliseconds limit) {
    return waitFor(limit, [&] {
        return std::ranges::all_of(mLinks, [](const auto& link) {
            return link->isDropped || (link->up.IsDelivered() && link->down.IsDelivered());
        });
    });
}

int NetworkHop::Accepted() const {
    const std::scoped_lock lock(mMutex);
    return mAccepted;
}

bool NetworkHop::waitFor(std::chrono::milliseconds limit, const auto& isDone) {
    std::unique_lock lock(mMutex);
    return mChanged.wait_for(lock, limit, isDone);
}

void NetworkHop::wake() const {
    const char byte = 0;
    // A full pipe wakes the thread as well.
    [[maybe_unused]] const auto written = write(mWakeWrite, &byte, 1);
}

void NetworkHop::run() {
    std::vector<pollfd> polled;
    std::vector<Link*> links;
    std::unique_lock lock(mMutex);
    while (!mIsStopping) {
        polled = {{mListener, POLLIN, 0}, {mWakeRead, POLLIN, 0}};
        links.clear();
        for (const auto& link : mLinks) {
            if (link->isDropped)
                continue;
            links.push_back(link.get());
            for (const int socket : {link->up.from, link->down.from}) {
                const auto events = link->EventsOf(socket);
                // A socket that has hung up reports it even when nothing is asked: leaving it out spares a spin.
                polled.push_back({events ? socket : -1, events, 0});
            }
        }
        lock.unlock();
        poll(polled.data(), polled.size(), -1);
        lock.lock();

        std::array<char, 256> drained{};
        while (read(mWakeRead, drained.data(), drained.size()) > 0) {
        }
        for (std::size_t i = 0; i < links.size(); ++i) {
            auto& link = *links[i];
            if (link.isDropped)
                continue;
            if (polled[2 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR))
                relay(link, link.up);
            if (polled[3 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR))
                relay(link, link.down);
        }
        if (polled[0].revents & POLLIN)
            accept();
        for (const auto& link : mLinks)
            if (!link->isDropped) {
                deliver(link->up);
                deliver(link->down);
            }
        std::erase_if(mLinks,
                      [](const auto& link) { return link->isDropped || (link->up.IsOver() && link->down.IsOver()); });
        mChanged.notify_all();
    }
}

void NetworkHop::accept() {
    for (int client = 0; (client = accept4(mListener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        ++mAccepted;
        setNoDelay(client);
        const int server = connectTo(mUpstreamPort);
        if (server < 0) {
            // As a path to a server that is not there: the client's connection ends at once.
            close(client);
            continue;
        }
        mLinks.push_back(std::make_unique<Link>(client, server));
    }
}

void NetworkHop::relay(Link& link, Flow& flow) {
    std::array<char, ReadBytes> buffer;
    const auto got = recv(flow.from, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (got <= 0) {
        flow.isSourceEnded = true;
        return;
    }
    std::string_view bytes(buffer.data(), static_cast<std::size_t>(got));
    while (!bytes.empty()) {
        const bool holds = link.Holds(flow, mHold);
        std::optional<Record> ended;
        const auto taken = flow.records.Take(bytes, ended);
        (holds ? flow.held : flow.queue).append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (ended) {
            ++flow.recordsEnded;
            note(link, flow, ended->type, ended->length, holds);
        }
    }
}

void NetworkHop::note(Link& link, const Flow& flow, std::uint8_t type, std::size_t length, bool isHeld) {
    const bool isSealed = type == ApplicationDataRecord;
    if (&flow == &link.up) {
        if (!isSealed)
            return;
        // Under TLS 1.3 the client's first sealed record is its Finished; under TLS 1.2 it is the request itself.
        const bool isFinished = ++link.clientSealedRecords == 1 && link.isSealedEarly;
        if (isFinished || length <= SealedAlertBytes)
            return;
        link.isRequestBegun = true;
        // A request whose plain text is a whole multiple of 2^14 bytes is not seen to end.
        if (!link.isRequestEnded && length < FullRecordBytes) {
            link.isRequestEnded = true;
            mHeldRequests += isHeld;
        }
        return;
    }
    if (isSealed && link.clientSealedRecords == 0)
        link.isSealedEarly = true;
    const bool isAlert = type == AlertRecord || (link.isSealedEarly && isSealed && length == SealedAlertBytes);
    if (isAlert && link.isRequestBegun && !link.isReplyEnded) {
        link.isReplyEnded = true;
        ++mReplies;
        mHeldReplies += isHeld;
    }
}

void NetworkHop::deliver(Flow& flow) {
    while (flow.Pending() > 0 && !flow.isSinkGone) {
        const auto written = send(flow.to, flow.queue.data() + flow.sent, flow.Pending(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (written < 0)
            flow.isSinkGone = true;
        else
            flow.sent += static_cast<std::size_t>(written);
    }
    std::string().swap(flow.queue);
    flow.sent = 0;
    if (flow.isSourceEnded && flow.held.empty() && !flow.isSinkGone && !flow.isSinkShut) {
        // The hang-up goes on after all that came before it.
        shutdown(flow.to, SHUT_WR);
        flow.isSinkShut = true;
    }
}

} // namespace Deepcall::Testing
