#pragma once

#include "online/api/ServerEndpoint.hpp"
#include "server/Server.hpp"
#include "support/TempFolder.hpp"

#include <fmt/core.h>

#include <atomic>
#include <optional>

namespace Deepcall::Testing {

inline ServerEndpoint LoopbackEndpoint(std::uint16_t port, std::string fingerprint) {
    return {fmt::format("https://127.0.0.1:{}/", port), std::move(fingerprint)};
}

/// The real market server on a free loopback port, with files of its own and a clock that moves only when told.
/// A game uses it after `PerGame<ServerEndpoint>() = market.Endpoint()`.
class TestMarket {
public:
    /// `requestDeadline`: how long after its connection's accept the server still takes a request.
    explicit TestMarket(std::chrono::milliseconds requestDeadline = Market::HttpsListener::DefaultRequestDeadline)
        : mRequestDeadline(requestDeadline) {
        Start();
    }

    /// After `Stop`: the same accounts, certificate and port again.
    void Start() {
        mServer.emplace(Market::Server::Options{{.port = mPort, .requestDeadline = mRequestDeadline},
                                                DatabaseFile(),
                                                mFolder.Path(),
                                                [this] { return mNow.load(); },
                                                mServiceOptions,
                                                mBackupOptions});
        mPort = mServer->Port();
        mEndpoint = LoopbackEndpoint(mPort, mServer->Fingerprint());
    }

    void Stop() { mServer.reset(); }
    /// From the next `Start` on.
    void SetRequestDeadline(std::chrono::milliseconds deadline) { mRequestDeadline = deadline; }
    /// From the next `Start` on: limits, and a bound on the database's pages that stands for a full disk.
    void SetServiceOptions(const Market::Service::Options& options) { mServiceOptions = options; }
    /// From the next `Start` on. None but those asked for unless set.
    void SetBackupOptions(const Market::Backups::Options& options) { mBackupOptions = options; }
    void BackUp() { mServer->BackUp(); }
    const std::string& BackupFolder() const { return mServer->BackupFolder(); }
    void AdvanceClock(std::int64_t seconds) { mNow += seconds; }

    const ServerEndpoint& Endpoint() const { return mEndpoint; }
    std::uint16_t Port() const { return mPort; }
    std::string DatabaseFile() const { return mFolder.Path() + "/market.db"; }

private:
    TempFolder mFolder;
    std::atomic<std::int64_t> mNow = 1'700'000'000;
    std::uint16_t mPort = 0;
    std::chrono::milliseconds mRequestDeadline;
    Market::Service::Options mServiceOptions;
    Market::Backups::Options mBackupOptions;
    ServerEndpoint mEndpoint;
    std::optional<Market::Server> mServer;
};

} // namespace Deepcall::Testing
