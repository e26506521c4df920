#include "server/Server.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <fmt/core.h>

#include <ctime>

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
      mListener(options.listener, mIdentity.file,
                [this](std::string_view target, std::string_view from) { return mService.Answer(target, from); }) {}

} // namespace Market
