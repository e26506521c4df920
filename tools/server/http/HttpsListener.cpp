#include "server/http/HttpsListener.hpp"

#include "engine/base/Debug.hpp"
#include "engine/net/TlsChoices.hpp"
#include "server/http/Admission.hpp"
#include "server/http/HelloHead.hpp"
#include "server/http/RequestHead.hpp"
#include "server/http/SocketCounts.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/read_size.hpp>
#include <fmt/core.h>

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <map>
#include <optional>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Market {
namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

/// Accepting fails while the process is out of descriptors; trying again at once would only spin.
constexpr auto AcceptRetryDelay = std::chrono::milliseconds(100);
/// What a request is read in at most at a time: one TLS record.
constexpr std::size_t ReadChunkBytes = 16 << 10;
/// What a reply is written in at a time, between which it is seen how much of it its client has taken.
constexpr std::size_t WriteChunkBytes = 64 << 10;
/// How often a connection whose client has hung up its side looks whether the client has taken the rest of its reply.
constexpr auto DrainPace = std::chrono::milliseconds(100);
/// While the first bytes of a hello have not all come, how long before they are looked at again, the first time; each
/// further pause is twice as long, up to the last. A real client sends its hello whole at once.
constexpr auto FirstHelloPause = std::chrono::milliseconds(10);
constexpr auto LastHelloPause = std::chrono::milliseconds(640);
/// What a connection's TLS state holds from its handshake until its reply is out, beside the hello that the library
/// sets room aside for: the library's own record buffers and handshake, and the stream's, as measured on loopback
/// (docs/performance.md).
constexpr std::size_t TlsStateBytes = 80 << 10;
/// The random of a server's hello that asks the client for its hello again, with a key exchange that the server speaks;
/// and what the library sets room aside for at most, as soon as that second hello announces it.
constexpr std::array<unsigned char, 32> RetryRandom{0xcf, 0x21, 0xad, 0x74, 0xe5, 0x9a, 0x61, 0x11, 0xbe, 0x1d, 0x8c,
                                                    0x02, 0x1e, 0x65, 0xb8, 0x91, 0xc2, 0xa2, 0x11, 0x16, 0x7a, 0xbb,
                                                    0x8c, 0x5e, 0x07, 0x9e, 0x09, 0xe2, 0xc8, 0xa8, 0x33, 0x9c};
constexpr std::size_t RetriedHelloBytes = 131'396;
/// How often the listener looks whether a crowd has gone, and the size of a crowd worth handing memory back for.
constexpr auto TrimCheckPace = std::chrono::seconds(1);
constexpr std::size_t CrowdMembers = 64;
constexpr std::size_t CrowdBytes = 8 << 20;

class Connection;

/// Connections wait here for a costly step (their handshake, or the handler for their complete request) by the address
/// they came from, and take it in turn: the next of each address that has one waiting, one at a time, so that between
/// two of one address's steps every other address that waits has one. Between two turns the thread does whatever else
/// has come.
class Turns {
public:
    using Step = void (Connection::*)();

    Turns(asio::io_context& io, Step step) : mIo(io), mStep(step) {}

    void Wait(const Admission::Address& address, std::shared_ptr<Connection> connection);

private:
    void takeNext();

    asio::io_context& mIo;
    Step mStep;
    std::map<Admission::Address, std::deque<std::shared_ptr<Connection>>> mWaiting;
    /// The addresses that have one waiting, the next to have its turn first.
    std::deque<Admission::Address> mOrder;
};

/// What the connections share with their listener.
struct Venue {
    asio::ssl::context& tls;
    const HttpsListener::Handler& handler;
    Admission& admission;
    Turns& handshakes;
    Turns& turns;
    std::chrono::milliseconds requestDeadline;
};

using Clock = std::chrono::steady_clock;

/// One client, from the handshake to the reply. Kept alive by its pending operation.
class Connection final : public std::enable_shared_from_this<Connection>, public Admission::Member {
public:
    Connection(Tcp::socket socket, const Venue& venue, std::string from, const Admission::Address& address)
        : Member(venue.admission), mVenue(venue), mFrom(std::move(from)), mAddress(address), mAccepted(Clock::now()),
          mDeadline(socket.get_executor()), mDrain(socket.get_executor()), mSocket(std::move(socket)) {
        ErrorCode ignored;
        mSocket.set_option(Tcp::no_delay(true), ignored);
    }

    void Start(std::chrono::milliseconds timeout) {
        mEnd = mAccepted + timeout;
        watch(std::min(mAccepted + mVenue.requestDeadline, mEnd));
        awaitHello();
    }

    /// Abortive, so that the socket's queue, which a client that reads nothing keeps full, goes with it.
    void Close() override {
        ErrorCode ignored;
        socket().set_option(asio::socket_base::linger(true, 0), ignored);
        socket().close(ignored);
    }

    /// A body shared with other connections counts in each of them, as it would if each had a copy.
    std::size_t ReplyBytes() const override { return mHead.size() + bodySize() + queued() + tlsBytes(); }

    /// By the socket's count of what its client acknowledged, which tells the moment's progress, where what was
    /// written would lag by as much as a write.
    std::size_t ReplyTaken() const override { return Acknowledged(descriptor()); }

    std::size_t RequestArrived() const override { return mArrived; }

    std::size_t StateBytes() const override { return tlsBytes(); }

    /// Its turn for its handshake has come, unless it has been closed meanwhile.
    void Handshake() {
        if (mSocket.is_open())
            handshake();
    }

    /// Its turn has come. A request is never acted on past its deadline, however long it waited for its turn.
    void Answer() {
        if (!mStream->next_layer().is_open())
            return;
        if (Clock::now() - mAccepted > mVenue.requestDeadline)
            return Close();
        send("200 OK", mVenue.handler(mRequest->Target(), mFrom));
    }

private:
    std::size_t bodySize() const { return mBody ? mBody->size() : 0; }

    /// Once its reply is out, a connection holds its TLS state until its client hangs up, as few as the bound on
    /// connections allows, and goes first when a newcomer needs its place.
    std::size_t tlsBytes() const { return mStream && !mOut ? TlsStateBytes + mHelloBytes : 0; }

    /// What the socket holds that its client has not acknowledged.
    std::size_t queued() const { return Unacknowledged(descriptor()); }

    Tcp::socket& socket() { return mStream ? mStream->next_layer() : mSocket; }
    /// -1 once it is closed.
    int descriptor() const {
        auto& open = const_cast<Connection&>(*this).socket();
        return open.is_open() ? open.native_handle() : -1;
    }

    /// Closes the connection at `time` unless its request has arrived by then, and at its end in any case.
    void watch(Clock::time_point time) {
        mDeadline.expires_at(time);
        mDeadline.async_wait([weak = weak_from_this()](ErrorCode error) {
            const auto self = weak.lock();
            if (!self || error)
                return;
            if (self->mReceived && self->mDeadline.expiry() < self->mEnd)
                return self->watch(self->mEnd);
            self->Close();
        });
    }

    /// Until the client says something, a connection costs no more than its socket; and until its first bytes show a
    /// hello no longer than a real one, no more either.
    void awaitHello() {
        mSocket.async_wait(Tcp::socket::wait_read, [self = shared_from_this()](ErrorCode error) {
            if (!error)
                self->lookAtHello();
        });
    }

    void lookAtHello() {
        std::array<std::uint8_t, HelloHead::Bytes> first{};
        const ssize_t got = recv(mSocket.native_handle(), first.data(), first.size(), MSG_PEEK | MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return awaitHello();
        if (got <= 0)
            return Close();
        const HelloHead head = HelloHead::Of({first.data(), static_cast<std::size_t>(got)});
        if (head.verdict == HelloHead::Verdict::Refused)
            return Close();
        if (head.verdict == HelloHead::Verdict::Incomplete) {
            mDrain.expires_after(mHelloPause);
            mHelloPause = std::min(2 * mHelloPause, LastHelloPause);
            mDrain.async_wait([self = shared_from_this()](ErrorCode error) {
                if (!error)
                    self->awaitHello();
            });
            return;
        }
        mHelloBytes = head.announced;
        // One address's crowd of hellos must not keep another's handshake waiting behind all of its own.
        mVenue.handshakes.Wait(mAddress, shared_from_this());
    }

    /// From here on its TLS state counts among the held bytes.
    void handshake() {
        mStream.emplace(std::move(mSocket), mVenue.tls);
        if (!mVenue.admission.Hold(*this, requestBytes()))
            return;
        SSL_set_msg_callback(mStream->native_handle(), &Connection::noteSent);
        SSL_set_msg_callback_arg(mStream->native_handle(), this);
        mStream->async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](ErrorCode error) {
            if (error)
                return;
            self->mHelloBytes = 0;
            if (self->mVenue.admission.Hold(*self, self->requestBytes()))
                self->receive();
        });
    }

    /// A second hello is not looked at before the library takes it: once the server has asked for one, the connection
    /// counts all that it may announce until the handshake is done.
    static void noteSent(int writing, int, int type, const void* message, std::size_t bytes, SSL*, void* connection) {
        const auto* sent = static_cast<const unsigned char*>(message);
        constexpr std::size_t RandomAt = 6;
        if (!writing || type != SSL3_RT_HANDSHAKE || bytes < RandomAt + RetryRandom.size() ||
            sent[0] != SSL3_MT_SERVER_HELLO || !std::equal(RetryRandom.begin(), RetryRandom.end(), sent + RandomAt))
            return;
        auto& self = *static_cast<Connection*>(connection);
        self.mHelloBytes = RetriedHelloBytes;
        // Not from inside the library's handshake, which a cut would close the socket under.
        asio::post(self.mDeadline.get_executor(), [self = self.shared_from_this()] {
            if (self->mHelloBytes != 0)
                self->mVenue.admission.Hold(*self, self->requestBytes());
        });
    }

    void receive() {
        const auto space = mBuffer.prepare(boost::beast::read_size(mBuffer, ReadChunkBytes));
        mStream->async_read_some(space, [self = shared_from_this()](ErrorCode error, std::size_t bytes) {
            if (!error)
                self->parse(bytes);
        });
    }

    /// What the request holds, parsed or not, and the connection's TLS state.
    std::size_t requestBytes() const { return mBuffer.capacity() + mRequest->HeldBytes() + tlsBytes(); }

    /// The header is all that is read: a request that is not complete with it has a body, which is never read.
    void parse(std::size_t bytes) {
        mArrived += bytes;
        mBuffer.commit(bytes);
        if (!mVenue.admission.Hold(*this, requestBytes()))
            return;
        const auto arrived = mBuffer.data();
        mBuffer.consume(mRequest->Read({static_cast<const char*>(arrived.data()), arrived.size()}));
        const RequestHead::State state = mRequest->Now();
        if (state == RequestHead::State::Reading) {
            // Counted again: once the request line has ended, its target is held beside the buffer's room.
            if (mVenue.admission.Hold(*this, requestBytes()))
                receive();
            return;
        }
        // By the clock, not by a timer, which may fire late: a request past its deadline is never acted on.
        if (Clock::now() - mAccepted > mVenue.requestDeadline)
            return Close();
        mReceived = true;
        mBuffer.clear();
        mBuffer.shrink_to_fit();
        mVenue.admission.Received(*this, requestBytes());
        if (state == RequestHead::State::FieldsTooLarge)
            send("431 Request Header Fields Too Large", std::make_shared<const std::string>());
        else if (state == RequestHead::State::Malformed || !mRequest->IsGet())
            send("400 Bad Request", std::make_shared<const std::string>());
        else
            mVenue.turns.Wait(mAddress, shared_from_this());
    }

    /// Once the reply is made, the request, which may be megabytes long, is let go; and so is the reply once it is out,
    /// so that a client that keeps its end open keeps no more than its connection. The reply counts among the held
    /// bytes until its client has taken it.
    void send(std::string_view status, HttpsListener::Body body) {
        mHead = fmt::format("HTTP/1.1 {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                            "Cache-Control: no-store\r\nConnection: close\r\n\r\n",
                            status, body->size());
        mBody = std::move(body);
        mRequest.reset();
        if (mVenue.admission.Replying(*this))
            write();
    }

    void write() {
        if (mWritten == mHead.size() + bodySize()) {
            std::string().swap(mHead);
            mBody.reset();
            mOut = true;
            mVenue.admission.Answered(*this);
            mStream->async_shutdown([self = shared_from_this()](ErrorCode) { self->drain(); });
            return;
        }
        const std::string& part = mWritten < mHead.size() ? mHead : *mBody;
        const std::size_t from = mWritten < mHead.size() ? mWritten : mWritten - mHead.size();
        const auto chunk = asio::buffer(part.data() + from, std::min(WriteChunkBytes, part.size() - from));
        asio::async_write(*mStream, chunk, [self = shared_from_this()](ErrorCode error, std::size_t bytes) {
            self->mWritten += bytes;
            if (!error && self->mVenue.admission.Replying(*self))
                self->write();
        });
    }

    /// A client may hang up its side before it has taken its reply, which then lies in the socket's queue alone. Closed
    /// so, the socket would keep that queue outside every bound; so the connection stays, and counts the queue among
    /// the held bytes, until its client has taken it, the client has reset the connection (which takes the queue with
    /// it) or the connection is closed.
    void drain() {
        if (queued() == 0)
            return;
        mDrain.expires_after(DrainPace);
        mDrain.async_wait([self = shared_from_this()](ErrorCode error) {
            if (!error)
                self->drain();
        });
    }

    const Venue& mVenue;
    /// The client's `PeerName`, and its address as the admission knows it.
    std::string mFrom;
    Admission::Address mAddress;
    Clock::time_point mAccepted;
    Clock::time_point mEnd;
    /// Whether the request arrived whole within its deadline.
    bool mReceived = false;
    asio::steady_timer mDeadline;
    /// While the hello's first bytes come, and while the reply drains.
    asio::steady_timer mDrain;
    std::chrono::milliseconds mHelloPause = FirstHelloPause;
    /// What the hello announces, until the handshake is done.
    std::size_t mHelloBytes = 0;
    /// The reply has gone out whole.
    bool mOut = false;
    /// Until the handshake, after which it lies inside the stream.
    Tcp::socket mSocket;
    std::optional<asio::ssl::stream<Tcp::socket>> mStream;
    boost::beast::flat_buffer mBuffer{HttpsListener::MaxRequestBytes};
    std::optional<RequestHead> mRequest{std::in_place, HttpsListener::MaxRequestBytes};
    std::string mHead;
    HttpsListener::Body mBody;
    /// Of the head and then the body.
    std::size_t mWritten = 0;
    /// Of the request, as it came over the network.
    std::size_t mArrived = 0;
};

void Turns::Wait(const Admission::Address& address, std::shared_ptr<Connection> connection) {
    auto& waiting = mWaiting[address];
    waiting.push_back(std::move(connection));
    if (waiting.size() > 1)
        return;
    mOrder.push_back(address);
    if (mOrder.size() == 1)
        asio::post(mIo, [this] { takeNext(); });
}

/// The next turn is arranged before this one is answered, which may throw.
void Turns::takeNext() {
    const Admission::Address address = mOrder.front();
    mOrder.pop_front();
    const auto waiting = mWaiting.find(address);
    const auto connection = std::move(waiting->second.front());
    waiting->second.pop_front();
    if (waiting->second.empty())
        mWaiting.erase(waiting);
    else
        mOrder.push_back(address);
    if (!mOrder.empty())
        asio::post(mIo, [this] { takeNext(); });
    ((*connection).*mStep)();
}

/// IPv4 as IPv4-mapped IPv6; of IPv6 only the network.
Admission::Address addressOf(const asio::ip::address& address) {
    const auto bytes = address.is_v4() ? asio::ip::make_address_v6(asio::ip::v4_mapped, address.to_v4()).to_bytes()
                                       : address.to_v6().to_bytes();
    Admission::Address key{};
    const bool mapped = address.is_v4() || address.to_v6().is_v4_mapped();
    std::copy_n(bytes.begin(), mapped ? bytes.size() : bytes.size() / 2, key.begin());
    return key;
}

/// Of an address as the admission knows it (`addressOf`): IPv4 as it is written; of IPv6 the network of 64 bits, as
/// "2001:db8:1:2::/64".
std::string PeerName(const Admission::Address& address) {
    const asio::ip::address_v6 v6(address);
    if (v6.is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    return v6.to_string() + "/64";
}

/// The allocator keeps what a crowd freed for the next one; once it has gone, that is memory nobody uses.
void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

class HttpsListener::Acceptor {
public:
    Acceptor(const Options& options, const std::string& identityFile, Handler handler)
        : mHandler(std::move(handler)), mTimeout(options.timeout), mRequestDeadline(options.requestDeadline),
          mAdmission({.connections = options.maxConnections,
                      .connectionsPerAddress = options.maxConnectionsPerAddress,
                      .heldBytes = options.maxHeldBytes}),
          mSocket(mIo, Tcp::endpoint(asio::ip::make_address(options.address), options.port)),
          mPort(mSocket.local_endpoint().port()) {
        SSL_CTX_set_min_proto_version(mTls.native_handle(), TLS1_2_VERSION);
        Engine::UseOwnTlsChoices(mTls.native_handle());
        mTls.use_certificate_file(identityFile, asio::ssl::context::pem);
        mTls.use_private_key_file(identityFile, asio::ssl::context::pem);
        accept();
        checkForGoneCrowd();
        mThread = std::thread([this] { serve(); });
    }

    ~Acceptor() { Stop(); }

    void Stop() {
        mIo.stop();
        if (mThread.joinable())
            mThread.join();
    }

    std::uint16_t Port() const { return mPort; }

    /// The timer is made on the thread too, which alone touches the context's timers.
    void Later(std::chrono::steady_clock::duration delay, std::function<void()> work) {
        asio::post(mIo, [this, delay, work = std::move(work)]() mutable {
            if (delay <= std::chrono::steady_clock::duration::zero())
                return work();
            auto timer = std::make_shared<asio::steady_timer>(mIo, delay);
            timer->async_wait([timer, work = std::move(work)](ErrorCode error) {
                if (!error)
                    work();
            });
        });
    }

private:
    /// What a connection throws ends that connection only, never the server.
    void serve() {
        while (!mIo.stopped()) {
            try {
                mIo.run();
            } catch (const std::exception& error) {
                Engine::Debug::Log("market: dropped a connection: {}", error.what());
            }
        }
    }

    void accept() {
        mSocket.async_accept([this](ErrorCode error, Tcp::socket client) {
            if (error)
                return acceptLater();
            accept();
            ErrorCode gone;
            const auto peer = client.remote_endpoint(gone);
            const auto address = gone ? Admission::Address{} : addressOf(peer.address());
            const auto connection =
                std::make_shared<Connection>(std::move(client), mVenue, gone ? "" : PeerName(address), address);
            if (!gone && mAdmission.Admit(*connection, address))
                connection->Start(mTimeout);
            else
                connection->Close();
        });
    }

    void checkForGoneCrowd() {
        mTrimCheck.expires_after(TrimCheckPace);
        mTrimCheck.async_wait([this](ErrorCode error) {
            if (error)
                return;
            const auto& gone = mAdmission.Departed();
            if (gone.members >= CrowdMembers || gone.heldBytes >= CrowdBytes) {
                returnFreeMemory();
                mAdmission.ForgetGone();
            }
            checkForGoneCrowd();
        });
    }

    void acceptLater() {
        mRetry.expires_after(AcceptRetryDelay);
        mRetry.async_wait([this](ErrorCode) { accept(); });
    }

    Handler mHandler;
    std::chrono::milliseconds mTimeout;
    std::chrono::milliseconds mRequestDeadline;
    asio::ssl::context mTls{asio::ssl::context::tls_server};
    /// Before the context, whose end destroys the connections still open.
    Admission mAdmission;
    Venue mVenue{mTls, mHandler, mAdmission, mHandshakes, mTurns, mRequestDeadline};
    asio::io_context mIo;
    /// After the context, so that the connections waiting in them go before the context does.
    Turns mHandshakes{mIo, &Connection::Handshake};
    Turns mTurns{mIo, &Connection::Answer};
    asio::steady_timer mRetry{mIo};
    asio::steady_timer mTrimCheck{mIo};
    Tcp::acceptor mSocket;
    std::uint16_t mPort;
    std::thread mThread;
};

HttpsListener::HttpsListener(const Options& options, const std::string& identityFile, Handler handler) {
    try {
        mAcceptor = std::make_unique<Acceptor>(options, identityFile, std::move(handler));
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot serve on {} port {}: {}", options.address, options.port, error.code().message()));
    }
}

HttpsListener::~HttpsListener() = default;

std::uint16_t HttpsListener::Port() const {
    return mAcceptor->Port();
}

void HttpsListener::Later(std::chrono::steady_clock::duration delay, std::function<void()> work) {
    mAcceptor->Later(delay, std::move(work));
}

void HttpsListener::Stop() {
    mAcceptor->Stop();
}

} // namespace Market
