#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// A request could not be started. The message never holds the address, whose query may be secret.
class WebError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The certificate that a server presented.
struct Certificate {
    /// SHA-1, as 40 upper-case hexadecimal digits.
    std::string fingerprint;
};

struct HttpResponse {
    std::string body;
    /// Empty exactly when a whole reply with a 2xx status arrived.
    std::string error;
    /// Whether any byte of the request itself may have reached the connection. False when it failed before: an
    /// unusable address, a failed look-up, a refused connection, a failed handshake, a refused certificate, or a
    /// time-out that passed before the request could leave.
    bool isSent = false;
};

/// Asynchronous HTTPS GET. Each request has a connection of its own and is sent once, exactly as given: nothing is
/// re-encoded, cached, redirected or retried. The methods are for the thread that owns the client.
class HttpClient {
public:
    using CertificateCheck = std::function<bool(const Certificate&)>;
    using Completion = std::function<void(const HttpResponse&)>;

    static constexpr std::chrono::milliseconds DefaultTimeout = std::chrono::seconds(15);

    HttpClient();
    /// Stops the worker. Requests that are still under way are dropped without their completions.
    ~HttpClient();

    /// `check` alone decides whom to trust, before any byte of the request is sent. It and `completion` run on the
    /// worker thread. Throws WebError for an unusable address.
    void Get(std::string_view address, CertificateCheck check, Completion completion);

    /// The real time that each later request may take, from looking up the host to the last byte of the reply. No
    /// byte of a request leaves once its time has passed.
    void SetTimeout(std::chrono::milliseconds timeout) { mTimeout = timeout; }

    /// Blocks until every completion has run. Lets a run without a display, whose frames take no time, stay repeatable.
    void WaitUntilIdle();

private:
    class Worker;

    std::chrono::milliseconds mTimeout = DefaultTimeout;
    std::unique_ptr<Worker> mWorker;
};

} // namespace Engine
