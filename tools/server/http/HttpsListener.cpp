#include "server/http/HttpsListener.hpp"

#include "engine/base/Debug.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <fmt/core.h>

#include <thread>

namespace Market {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

/// Accepting fails while the process is out of descriptors; trying again at once would only spin.
constexpr auto AcceptRetryDelay = std::chrono::milliseconds(100);

/// One client, from the handshake to the reply. Kept alive by its pending operation.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Tcp::socket socket, asio::ssl::context& tls, const HttpsListener::Handler& handler)
        : mHandler(handler), mDeadline(socket.get_executor()), mStream(std::move(socket), tls) {
        ErrorCode ignored;
        mStream.next_layer().set_option(Tcp::no_delay(true), ignored);
        mRequest.header_limit(HttpsListener::MaxRequestBytes);
    }

    void Start(std::chrono::milliseconds timeout) {
        mDeadline.expires_after(timeout);
        mDeadline.async_wait([weak = weak_from_this()](ErrorCode error) {
            if (const auto self = weak.lock())
                self->mStream.next_layer().close(error);
        });
        mStream.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](ErrorCode error) {
            if (!error)
                self->receive();
        });
    }

private:
    void receive() {
        http::async_read_header(mStream, mBuffer, mRequest,
                                [self = shared_from_this()](ErrorCode error, std::size_t) { self->answer(error); });
    }

    /// A request that is not complete with its header has a body, which is never read.
    void answer(const ErrorCode& error) {
        if (error || !mRequest.is_done() || mRequest.get().method() != http::verb::get)
            send("400 Bad Request", "");
        else
            send("200 OK", mHandler(mRequest.get().target()));
    }

    void send(std::string_view status, std::string_view body) {
        mReply = fmt::format("HTTP/1.1 {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                             "Cache-Control: no-store\r\nConnection: close\r\n\r\n{}",
                             status, body.size(), body);
        asio::async_write(mStream, asio::buffer(mReply), [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (!error)
                self->mStream.async_shutdown([self](ErrorCode) {});
        });
    }

    const HttpsListener::Handler& mHandler;
    asio::steady_timer mDeadline;
    asio::ssl::stream<Tcp::socket> mStream;
    boost::beast::flat_buffer mBuffer{HttpsListener::MaxRequestBytes};
    http::request_parser<http::empty_body> mRequest;
    std::string mReply;
};

} // namespace

class HttpsListener::Acceptor {
public:
    Acceptor(const Options& options, const std::string& identityFile, Handler handler)
        : mHandler(std::move(handler)), mTimeout(options.timeout),
          mSocket(mIo, Tcp::endpoint(asio::ip::make_address(options.address), options.port)),
          mPort(mSocket.local_endpoint().port()) {
        SSL_CTX_set_min_proto_version(mTls.native_handle(), TLS1_2_VERSION);
        mTls.use_certificate_file(identityFile, asio::ssl::context::pem);
        mTls.use_private_key_file(identityFile, asio::ssl::context::pem);
        accept();
        mThread = std::thread([this] { serve(); });
    }

    ~Acceptor() {
        mIo.stop();
        mThread.join();
    }

    std::uint16_t Port() const { return mPort; }

private:
    /// The parser throws on a header field of 64 KiB or more. That ends its connection, and must not end the server.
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
            std::make_shared<Connection>(std::move(client), mTls, mHandler)->Start(mTimeout);
        });
    }

    void acceptLater() {
        mRetry.expires_after(AcceptRetryDelay);
        mRetry.async_wait([this](ErrorCode) { accept(); });
    }

    Handler mHandler;
    std::chrono::milliseconds mTimeout;
    asio::ssl::context mTls{asio::ssl::context::tls_server};
    asio::io_context mIo;
    asio::steady_timer mRetry{mIo};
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

} // namespace Market
