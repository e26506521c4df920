#include "engine/base/Debug.hpp"
#include "engine/base/Number.hpp"
#include "server/Server.hpp"

#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <variant>

namespace {

constexpr std::uint16_t DefaultPort = 47443;
constexpr auto DefaultBackupPace = std::chrono::minutes(60);
/// Far within what the server's clock counts.
constexpr std::uint32_t MostBackupMinutes = 366 * 24 * 60;
constexpr int UsageError = 2;
/// Another server holds the port: most likely the market of a game started earlier, which serves this one too.
constexpr int PortTaken = 3;
/// Another server uses the database: only one may, or a visit it keeps could show a home that the other has replaced.
constexpr int DatabaseTaken = 4;
/// The database is damaged; it is left as it is, for its operator to restore.
constexpr int DatabaseDamaged = 5;
/// The log could not be copied into the database file at the stop: the two files must stay together.
constexpr int LogKept = 6;

constexpr std::string_view Usage = R"(Usage: server [OPTION]...
Runs Deepcall's market until it is interrupted or terminated (SIGINT, SIGTERM). SIGUSR1 asks for a backup at once.

  --address IP     listen on this address (127.0.0.1)
  --port NUMBER    listen on this port (47443; 0 takes a free one)
  --database FILE  keep the accounts and stalls here (DATA/market.db)
  --keys FOLDER    keep the key and certificate here (DATA/keys)
  --accounts-a-day NUMBER
                   accounts that one address may register in any 24 hours (20)
  --homes-mib NUMBER
                   MiB of homes, as stored, of all accounts registered from one address (42)
  --backups FOLDER keep backups of the database here (a folder "backups" beside the database)
  --backup-every MINUTES
                   make a backup this often (60; 0 makes only those asked for with SIGUSR1)
  --backups-kept NUMBER
                   keep this many of the newest backups, and remove older ones (24)
  --fingerprint    only print the certificate's fingerprint
  --help           only print this text

DATA is $XDG_DATA_HOME/Deepcall or ~/.local/share/Deepcall. Missing files are made, but none when another
server holds the port: then it exits with status 3. When another server uses the database, it exits with
status 4 and leaves the database as it was; with status 5 when the database is damaged. When the log
(FILE-wal) cannot be copied into the database at the stop, it says so and exits with status 6: the log is
part of the database then, and must stay beside it. A share is that of an IPv4 address, or of an IPv6
network of 64 bits: raise it where many players come from one address.
)";

enum class Action { Serve, PrintFingerprint, PrintHelp };

struct Command {
    Action action = Action::Serve;
    Market::Server::Options options{.listener = {.port = DefaultPort}, .backups = {.pace = DefaultBackupPace}};
};

/// A whole number from `least` up.
std::optional<std::uint32_t> countOf(std::string_view value, std::uint32_t least) {
    const auto count = Engine::ParseNumber<std::uint32_t>(value);
    return count && *count >= least ? count : std::nullopt;
}

/// What is wrong with the option, or nothing.
std::optional<std::string> setOption(Market::Server::Options& options, std::string_view name, std::string_view value) {
    const auto refused = [&](std::string_view takes) {
        return std::optional(fmt::format("{} takes {}, not \"{}\"", name, takes, value));
    };
    if (name == "--address")
        options.listener.address = value;
    else if (name == "--database")
        options.databaseFile = value;
    else if (name == "--keys")
        options.keyFolder = value;
    else if (name == "--backups")
        options.backups.folder = value;
    else if (name == "--port") {
        const auto port = Engine::ParseNumber<std::uint16_t>(value);
        if (!port)
            return refused("a port from 0 to 65535");
        options.listener.port = *port;
    } else if (name == "--accounts-a-day") {
        // A share of none would refuse every player with a code that tells them to wait.
        const auto count = countOf(value, 1);
        if (!count)
            return refused("a whole number from 1 up");
        options.service.limits.registrationsPerDay = *count;
    } else if (name == "--homes-mib") {
        const auto mib = countOf(value, 1);
        if (!mib)
            return refused("a whole number from 1 up");
        options.service.limits.homeBytesPerAddress = std::int64_t{*mib} << 20;
    } else if (name == "--backup-every") {
        const auto minutes = countOf(value, 0);
        if (!minutes || *minutes > MostBackupMinutes)
            return refused(fmt::format("a whole number of minutes up to {} (a year), 0 for only the backups asked for",
                                       MostBackupMinutes));
        options.backups.pace = std::chrono::minutes(*minutes);
    } else if (name == "--backups-kept") {
        // Keeping none would remove each backup as soon as it was made.
        const auto kept = countOf(value, 1);
        if (!kept)
            return refused("a whole number from 1 up");
        options.backups.kept = *kept;
    } else
        return fmt::format("no such option: {}", name);
    return std::nullopt;
}

/// The command, or what is wrong with it.
std::variant<Command, std::string> parse(std::span<char*> words) {
    Command command;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--fingerprint")
            command.action = Action::PrintFingerprint;
        else if (word == "--help")
            command.action = Action::PrintHelp;
        else if (++i == words.size())
            return fmt::format("{} takes a value", word);
        else if (auto wrong = setOption(command.options, word, words[i]))
            return *std::move(wrong);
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
    // The operator reads what the market does, its backups among it, where it reads its failures.
    Engine::Debug::SetSink([](Engine::Debug::Level, std::string_view line) { fmt::print(stderr, "{}\n", line); });

    // Blocked before the server's thread exists, so that they all reach the wait below, and a backup asked for while
    // the database opens waits for it, where it would otherwise end the program.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int stop : {SIGINT, SIGTERM, SIGUSR1})
        sigaddset(&signals, stop);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Market::Server server(options);
    fmt::print("The market is open on {} port {}, fingerprint {}\n", options.listener.address, server.Port(),
               server.Fingerprint());
    std::fflush(stdout);
    for (int received = SIGUSR1; received == SIGUSR1;) {
        sigwait(&signals, &received);
        if (received == SIGUSR1)
            server.BackUp();
    }
    server.Stop();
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
    if (const auto* wrong = std::get_if<std::string>(&command)) {
        fmt::print(stderr, "server: {}\n\n{}", *wrong, Usage);
        return UsageError;
    }
    try {
        run(std::get<Command>(command));
        return EXIT_SUCCESS;
    } catch (const Market::PortTaken& error) {
        fmt::print(stderr, "server: {}\n", error.what());
        return PortTaken;
    } catch (const Market::DatabaseTaken& error) {
        fmt::print(stderr, "server: {}\n", error.what());
        return DatabaseTaken;
    } catch (const Market::DatabaseDamaged& error) {
        fmt::print(stderr, "server: {}\n", error.what());
        return DatabaseDamaged;
    } catch (const Market::LogKept& error) {
        fmt::print(stderr, "server: {}\n", error.what());
        return LogKept;
    } catch (const std::exception& error) {
        fmt::print(stderr, "server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
