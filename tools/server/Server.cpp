#include "server/Server.hpp"

#include "engine/base/Debug.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <fmt/core.h>

#include <ctime>
#include <utility>

namespace Market {
namespace {

namespace asio = boost::asio;

/// Binds to the port as the listener will, and lets it go: a port that another server holds is found before anything
/// is made on disk, so that a second market started beside a running one leaves no empty database behind.
const Server::Options& withPortFree(const Server::Options& options) {
    const auto& listener = options.listener;
    if (listener.port == 0)
        return options;
    asio::io_context io;
    asio::ip::tcp::acceptor probe(io);
    boost::system::error_code error;
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(listener.address, error), listener.port);
    if (!error)
        probe.open(endpoint.protocol(), error);
    if (!error)
        probe.set_option(asio::socket_base::reuse_address(true), error);
    if (!error)
        probe.bind(endpoint, error);
    if (error == asio::error::address_in_use)
        throw PortTaken(fmt::format("{} port {} is taken, most likely by a market already running there",
                                    listener.address, listener.port));
    // Any other failure is the listener's to report.
    return options;
}

} // namespace

std::int64_t SystemClock() {
    return std::time(nullptr);
}

Server::Server(const Options& options)
    : mIdentity(Identity::LoadOrCreate(withPortFree(options).keyFolder)),
      mService(options.databaseFile, options.clock, options.service),
      // Its work is handed to the listener's thread only once the listener is there.
      mBackups(
          mService.Storage(), options.service.fileSystem, options.backups,
          [this](Backups::Duration delay, std::function<void()> work) { mListener.Later(delay, std::move(work)); }),
      mListener(options.listener, mIdentity.file,
                [this](std::string_view target, std::string_view from) { return mService.Answer(target, from); }) {
    mBackups.Start();
}

Server::~Server() {
    try {
        Stop();
    } catch (const std::exception& error) {
        Engine::Debug::Error("market: {}", error.what());
    }
}

void Server::BackUp() {
    mListener.Later(Backups::Duration::zero(), [this] { mBackups.Ask(); });
}

void Server::Stop() {
    if (std::exchange(mStopped, true))
        return;
    mListener.Stop();
    mBackups.Stop();
    mService.Close();
}

} // namespace Market
