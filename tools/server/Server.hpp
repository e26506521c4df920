#pragma once

#include "server/http/HttpsListener.hpp"
#include "server/http/Identity.hpp"
#include "server/rules/Service.hpp"
#include "server/storage/Backups.hpp"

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
        Backups::Options backups;
    };

    /// Throws `PortTaken` when another server holds the port, before it makes any file, `DatabaseTaken` when another
    /// server uses the database, `DatabaseDamaged` when the database is damaged, and `std::runtime_error` when a file
    /// or the port cannot be had otherwise.
    explicit Server(const Options& options);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    /// As `Stop`, but logs what it would throw.
    ~Server();

    std::uint16_t Port() const { return mListener.Port(); }
    const std::string& Fingerprint() const { return mIdentity.fingerprint; }
    const std::string& BackupFolder() const { return mBackups.Folder(); }

    /// Asks for a backup at once. From any thread.
    void BackUp();

    /// Stops serving, waits for a backup being synced, and closes the database. Throws `LogKept` when the log stays
    /// beside the database file. Once only.
    void Stop();

private:
    Identity mIdentity;
    Service mService;
    Backups mBackups;
    HttpsListener mListener;
    bool mStopped = false;
};

} // namespace Market
