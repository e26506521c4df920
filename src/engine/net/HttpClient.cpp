#include "engine/net/HttpClient.hpp"

#include "engine/net/TlsChoices.hpp"
#include "engine/net/Url.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr std::uint64_t MaxReplyBytes = 16 << 20;
/// Bounds what the parser needs in one piece, such as a chunk's header. It throws on a trailing field of 64 KiB.
constexpr std::size_t MaxUnparsedBytes = 32 << 10;
/// The request leaves in pieces of at most one TLS record, each handed over only before the time-out.
constexpr std::size_t MaxPieceBytes = 16 << 10;

Certificate describe(const X509* certificate) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    X509_digest(certificate, EVP_sha1(), digest.data(), nullptr);
    return {fmt::format("{:02X}", fmt::join(digest, ""))};
}

bool isHostName(const std::string& host) {
    ErrorCode notAnAddress;
    asio::ip::make_address(host, notAnAddress);
    return notAnAddress.failed();
}

/// One request from the look-up to the reply. Runs on the worker thread, kept alive by its pending operations.
class Exchange : public std::enable_shared_from_this<Exchange> {
    /// A handler that goes on with `next`, unless the operation failed or the exchange is over.
    auto then(void (Exchange::*next)()) {
        return [self = shared_from_this(), next](const ErrorCode& error, const auto&...) {
            if (self->mayGoOn(error))
                (*self.*next)();
        };
    }

public:
    Exchange(asio::io_context& io, asio::ssl::context& tls, Url url, HttpClient::CertificateCheck check,
             HttpClient::Completion completion)
        : mUrl(std::move(url)), mCheck(std::move(check)), mCompletion(std::move(completion)), mDeadline(io),
          mResolver(io), mStream(io, tls) {
        mReply.body_limit(MaxReplyBytes);
    }

    void Start(std::chrono::steady_clock::time_point deadline) {
        mDeadlineAt = deadline;
        mDeadline.expires_at(deadline);
        mDeadline.async_wait(then(&Exchange::timeOut));
        mResolver.async_resolve(mUrl.host, mUrl.port, [self = shared_from_this()](ErrorCode error, auto endpoints) {
            if (!self->mayGoOn(error))
                return;
            if (self->isPastDeadline())
                return self->timeOut();
            asio::async_connect(self->mStream.next_layer(), endpoints, self->then(&Exchange::shakeHands));
        });
    }

private:
    /// A worker kept busy may come to the next step only after the time-out, before its timer has run. A caller may
    /// rely on nothing leaving after the time-out, so every step that sends checks it first.
    bool isPastDeadline() const { return std::chrono::steady_clock::now() >= mDeadlineAt; }

    void shakeHands() {
        if (isPastDeadline())
            return timeOut();
        ErrorCode ignored;
        mStream.next_layer().set_option(Tcp::no_delay(true), ignored);
        if (isHostName(mUrl.host))
            SSL_set_tlsext_host_name(mStream.native_handle(), mUrl.host.c_str());
        mStream.async_handshake(asio::ssl::stream_base::client, then(&Exchange::send));
    }

    void send() {
        if (isPastDeadline())
            return timeOut();
        const X509* presented = SSL_get0_peer_certificate(mStream.native_handle());
        if (!presented || !mCheck(describe(presented)))
            return finish({.error = "the server's certificate was refused"});
        mRequest =
            fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\nConnection: close\r\n\r\n", mUrl.target, mUrl.Authority());
        // From here on a failure may come after some of it was written.
        mIsSent = true;
        sendPiece();
    }

    void sendPiece() {
        if (mRequestSent == mRequest.size())
            return receiveHeader();
        if (isPastDeadline())
            return timeOut();
        const auto piece =
            asio::buffer(mRequest.data() + mRequestSent, std::min(MaxPieceBytes, mRequest.size() - mRequestSent));
        mStream.async_write_some(piece, [self = shared_from_this()](const ErrorCode& error, std::size_t written) {
            self->mRequestSent += written;
            if (self->mayGoOn(error))
                self->sendPiece();
        });
    }

    // Read in one go with its header, a body that announces more than the limit slips past the parser's check.
    void receiveHeader() { http::async_read_header(mStream, mBuffer, mReply, then(&Exchange::receiveBody)); }

    void receiveBody() {
        if (const auto status = mReply.get().result_int();
            http::to_status_class(status) != http::status_class::successful)
            return finish({.error = fmt::format("the server answered with status {}", status)});
        http::async_read(mStream, mBuffer, mReply, then(&Exchange::deliver));
    }

    void deliver() { finish({.body = std::move(mReply.get().body())}); }

    void timeOut() {
        // A plain close would still send what the kernel holds of the request, to a server that may read it late.
        ErrorCode ignored;
        mStream.next_layer().set_option(asio::socket_base::linger(true, 0), ignored);
        finish({.error = "the request timed out"});
    }

    bool mayGoOn(const ErrorCode& error) {
        if (error && mCompletion)
            finish({.error = error.message()});
        return mCompletion != nullptr;
    }

    void finish(HttpResponse response) {
        response.isSent = mIsSent;
        ErrorCode ignored;
        mDeadline.cancel();
        mResolver.cancel();
        mStream.next_layer().close(ignored);
        std::exchange(mCompletion, nullptr)(response);
    }

    Url mUrl;
    HttpClient::CertificateCheck mCheck;
    HttpClient::Completion mCompletion;
    std::chrono::steady_clock::time_point mDeadlineAt;
    asio::steady_timer mDeadline;
    Tcp::resolver mResolver;
    asio::ssl::stream<Tcp::socket> mStream;
    std::string mRequest;
    std::size_t mRequestSent = 0;
    bool mIsSent = false;
    boost::beast::flat_buffer mBuffer{MaxUnparsedBytes};
    http::response_parser<http::string_body> mReply;
};

} // namespace

/// The one thread on which all requests of a client proceed side by side.
class HttpClient::Worker {
public:
    Worker() {
        SSL_CTX_set_min_proto_version(mTls.native_handle(), TLS1_2_VERSION);
        UseOwnTlsChoices(mTls.native_handle());
        mThread = std::thread([this] {
            const auto keepRunning = asio::make_work_guard(mIo);
            mIo.run();
        });
    }

    ~Worker() {
        mIo.stop();
        mThread.join();
    }

    void Start(Url url, std::chrono::milliseconds timeout, CertificateCheck check, Completion completion) {
        auto counted = [this, completion = std::move(completion)](const HttpResponse& response) {
            completion(response);
            addPending(-1);
        };
        auto exchange = std::make_shared<Exchange>(mIo, mTls, std::move(url), std::move(check), std::move(counted));
        addPending(1);
        // Counted from the hand-over, not from when the worker comes to it: a caller may wait on the time-out.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        asio::post(mIo, [exchange = std::move(exchange), deadline] { exchange->Start(deadline); });
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mMutex);
        mPendingChanged.wait(lock, [this] { return mPending == 0; });
    }

private:
    void addPending(int change) {
        const std::scoped_lock lock(mMutex);
        mPending += change;
        mPendingChanged.notify_all();
    }

    std::mutex mMutex;
    std::condition_variable mPendingChanged;
    int mPending = 0;
    asio::ssl::context mTls{asio::ssl::context::tls_client};
    asio::io_context mIo;
    std::thread mThread;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::Get(std::string_view address, CertificateCheck check, Completion completion) {
    auto url = Url::Parse(address);
    if (!url)
        throw WebError("the server's address is not an HTTPS address");
    // A game that never goes online never pays for a thread.
    if (!mWorker)
        mWorker = std::make_unique<Worker>();
    mWorker->Start(std::move(*url), mTimeout, std::move(check), std::move(completion));
}

void HttpClient::WaitUntilIdle() {
    if (mWorker)
        mWorker->WaitUntilIdle();
}

} // namespace Engine
