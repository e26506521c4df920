#include "engine/base/Number.hpp"
#include "server/Server.hpp"

#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>

namespace {

constexpr std::uint16_t DefaultPort = 47443;
constexpr int UsageError = 2;
/// Another server holds the port: most likely the market of a game started earlier, which serves this one too.
constexpr int PortTaken = 3;
/// Another server uses the database: only one may, or a visit it keeps could show a home that the other has replaced.
constexpr int DatabaseTaken = 4;

constexpr std::string_view Usage = R"(Usage: server [OPTION]...
Runs Deepcall's market until it is interrupted.

  --address IP     listen on this address (127.0.0.1)
  --port NUMBER    listen on this port (47443; 0 takes a free one)
  --database FILE  keep the accounts and stalls here (DATA/market.db)
  --keys FOLDER    keep the key and certificate here (DATA/keys)
  --accounts-a-day NUMBER
                   accounts that one address may register in any 24 hours (20)
  --homes-mib NUMBER
                   MiB of homes, as stored, of all accounts registered from one address (42)
  --fingerprint    only print the certificate's fingerprint
  --help           only print this text

DATA is $XDG_DATA_HOME/Deepcall or ~/.local/share/Deepcall. Missing files are made, but none when another
server holds the port: then it exits with status 3. When another server uses the database, it exits with
status 4 and leaves the database as it was. A share is that of an IPv4 address, or of an IPv6 network of
64 bits: raise it where many players come from one address.
)";

enum class Action { Serve, PrintFingerprint, PrintHelp };

struct Command {
    Action action = Action::Serve;
    Market::Server::Options options{.listener = {.port = DefaultPort}};
};

bool setOption(Market::Server::Options& options, std::string_view name, std::string_view value) {
    if (name == "--address")
        options.listener.address = value;
    else if (name == "--database")
        options.databaseFile = value;
    else if (name == "--keys")
        options.keyFolder = value;
    else if (const auto port = Engine::ParseNumber<std::uint16_t>(value); name == "--port" && port)
        options.listener.port = *port;
    else if (const auto count = Engine::ParseNumber<std::uint32_t>(value); name == "--accounts-a-day" && count)
        options.service.limits.registrationsPerDay = *count;
    else if (const auto mib = Engine::ParseNumber<std::uint32_t>(value); name == "--homes-mib" && mib)
        options.service.limits.homeBytesPerAddress = std::int64_t{*mib} << 20;
    else
        return false;
    return true;
}

std::optional<Command> parse(std::span<char*> words) {
    Command command;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--fingerprint")
            command.action = Action::PrintFingerprint;
        else if (word == "--help")
            command.action = Action::PrintHelp;
        else if (++i == words.size() || !setOption(command.options, word, words[i]))
            return std::nullopt;
    }
    return command;
}

std::string orInDataFolder(const std::string& given, std::string_view name) {
    if (!given.empty())
        return given;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fmt::format("{}/Deepcall/{}", data, name);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/Deepcall/{}", home, name);
    throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set");
}

void serve(Market::Server::Options options) {
    options.databaseFile = orInDataFolder(options.databaseFile, "market.db");
    options.keyFolder = orInDataFolder(options.keyFolder, "keys");

    // Blocked before the server's thread exists, so that they all reach the wait below.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM})
        sigaddset(&stops, stop);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const Market::Server server(options);
    fmt::print("The market is open on {} port {}, fingerprint {}\n", options.listener.address, server.Port(),
               server.Fingerprint());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stops, &received);
}

void run(const Command& command) {
    switch (command.action) {
    case Action::Serve: return serve(command.options);
    case Action::PrintHelp: return fmt::print("{}", Usage);
    case Action::PrintFingerprint:
        const std::string folder = orInDataFolder(command.options.keyFolder, "keys");
        return fmt::print("{}\n", Market::Identity::LoadOrCreate(folder).fingerprint);
    }
}

} // namespace

int main(int count, char** words) {
    const auto command = parse(std::span(words, count));
    if (!command) {
        fmt::print(stderr, "{}", Usage);
        return UsageError;
    }
    try {
        run(*command);
        return EXIT_SUCCESS;
    } catch (const Market::PortTaken& error) {
        fmt::print(stderr, "server: {}\n", error.what());
        return PortTaken;
    } catch (const Market::DatabaseTaken& error) {
        fmt::print(stderr, "server: {}\n", error.what());
        return DatabaseTaken;
    } catch (const std::exception& error) {
        fmt::print(stderr, "server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
