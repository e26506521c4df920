#pragma once

#include "server/http/HttpsListener.hpp"
#include "server/http/Identity.hpp"
#include "server/rules/Service.hpp"

#include <stdexcept>

namespace Market {

std::int64_t SystemClock();

/// The port is held by another server.
struct PortTaken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The market server. Serves on a thread of its own from its construction to its destruction.
class Server {
public:
    struct Options {
        HttpsListener::Options listener;
        std::string databaseFile;
        std::string keyFolder;
        /// Called on the server's thread.
        Clock clock = SystemClock;
        Service::Options service;
    };

    /// Throws `PortTaken` when another server holds the port, before it makes any file, `DatabaseTaken` when another
    /// server uses the database, and `std::runtime_error` when a file or the port cannot be had otherwise.
    explicit Server(const Options& options);

    std::uint16_t Port() const { return mListener.Port(); }
    const std::string& Fingerprint() const { return mIdentity.fingerprint; }

private:
    Identity mIdentity;
    Service mService;
    HttpsListener mListener;
};

} // namespace Market
