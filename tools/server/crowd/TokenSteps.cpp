// Refreshes of access tokens beside many live ones, and once they have all lapsed, on a server of its own whose
// database is filled beforehand: a crowd could not register so many accounts within the shares of its addresses.

#include "server/crowd/Steps.hpp"
#include "server/crowd/Watch.hpp"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>

namespace Crowd {
namespace {

using namespace std::chrono_literals;

constexpr int LiveTokens = 400'000;
/// What the server keeps of one account.
constexpr int TokensPerOwner = 8;
constexpr int RefreshTries = 20;
constexpr int RefresherCount = 32;
constexpr auto RefreshStand = 6s;
constexpr std::int64_t Day = 24 * 60 * 60;
constexpr int AnsweredTries = 10;
/// Below this, the crowd's folder is taken to be on a file system of its own, which a file fills to all but
/// `LeftFree`.
constexpr std::uintmax_t SmallFileSystem = std::uintmax_t{1} << 30;
constexpr std::uintmax_t LeftFree = 20 << 20;

std::string refreshTarget(const std::string& refresh) {
    return "api1/R0003?ov=1&av=2&rt=" + refresh;
}

std::string refreshTokenOf(std::string_view reply) {
    const auto at = reply.find(R"("rt":")");
    if (at == std::string::npos)
        throw std::runtime_error(fmt::format("no refresh token in '{}'", reply));
    return std::string(reply.substr(at + 6, reply.find('"', at + 6) - at - 6));
}

/// The result code of a reply, or "none".
std::string codeOf(std::string_view reply) {
    const auto at = reply.find(R"({"r":")");
    return at == std::string::npos ? "none" : std::string(reply.substr(at + 6, 3));
}

/// Runs statements on the stopped server's database.
class Database {
public:
    explicit Database(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &mConnection) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
    }
    Database(const Database&) = delete;
    ~Database() { sqlite3_close(mConnection); }

    void Run(const std::string& sql) {
        if (sqlite3_exec(mConnection, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(mConnection)));
    }

    /// Accounts of their own, each with its newest tokens, all last used at `now`.
    void AddTokens(int count, std::int64_t now) {
        Run("BEGIN");
        sqlite3_stmt* user = nullptr;
        sqlite3_stmt* token = nullptr;
        sqlite3_prepare_v2(mConnection, "INSERT INTO users (name, refresh_hash, slots) VALUES ('token', ?, 3)", -1,
                           &user, nullptr);
        sqlite3_prepare_v2(mConnection, "INSERT INTO access_tokens VALUES (?, last_insert_rowid(), ?)", -1, &token,
                           nullptr);
        for (int i = 0; i < count; ++i) {
            if (i % TokensPerOwner == 0) {
                const std::string hash = fmt::format("{:064x}", i);
                sqlite3_bind_text(user, 1, hash.c_str(), -1, SQLITE_TRANSIENT);
                step(user);
            }
            // Spread over the index of hashes as random ones are.
            const std::string hash = fmt::format("{:064x}", static_cast<std::uint64_t>(i) * 0x9e3779b97f4a7c15);
            sqlite3_bind_text(token, 1, hash.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(token, 2, now);
            step(token);
        }
        sqlite3_finalize(user);
        sqlite3_finalize(token);
        Run("COMMIT");
    }

private:
    void step(sqlite3_stmt* statement) {
        if (sqlite3_step(statement) != SQLITE_DONE)
            throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(mConnection)));
        sqlite3_reset(statement);
    }

    sqlite3* mConnection = nullptr;
};

double millisecondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string spreadOf(std::vector<double> times) {
    std::ranges::sort(times);
    return fmt::format("{:.1f} to {:.1f} ms, median {:.1f}", times.front(), times.back(), median(times));
}

/// Each refresher refreshes its own account from an address of its own, over and over, until told to stop.
class Refreshers {
public:
    Refreshers(SSL_CTX* tls, const Market& market, const std::vector<std::string>& refresh) {
        for (int i = 0; i < RefresherCount; ++i)
            mCrew.Add([this, tls, &market, target = refreshTarget(refresh[i]), i] {
                while (!mCrew.Stopped())
                    if (codeOf(askFrom(tls, market, loopback(110, 1 + i), target)) == "100")
                        ++mRefreshed;
            });
    }

    long Refreshed() const { return mRefreshed; }

private:
    std::atomic<long> mRefreshed = 0;
    Crew mCrew;
};

/// Fills the file system of `folder` with a file but for `LeftFree`, when it is a small one of its own.
bool fillAllBut(const std::filesystem::path& folder) {
    const auto space = std::filesystem::space(folder);
    if (space.available >= SmallFileSystem)
        return false;
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(1 << 16, '\0');
    for (std::uintmax_t left = space.available - LeftFree; left > 0;) {
        const std::uintmax_t piece = std::min<std::uintmax_t>(left, block.size());
        filler.write(block.data(), static_cast<std::streamsize>(piece));
        left -= piece;
    }
    return true;
}

/// What the replies to each of `count` requests said, by their code.
std::string codesOf(int count, const std::function<std::string(int)>& askOne) {
    std::map<std::string, int> codes;
    for (int i = 0; i < count; ++i)
        ++codes[codeOf(askOne(i))];
    std::string text;
    for (const auto& [code, times] : codes)
        text += fmt::format("{}{} × {}", text.empty() ? "" : ", ", times, code);
    return text;
}

} // namespace

void measureLapsedTokens(SSL_CTX* tls, const std::string& program) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("crowd-{}-tokens", getpid());
    std::filesystem::create_directories(folder);
    Market market = launch(program, folder);
    std::vector<std::string> refresh;
    for (int i = 0; i < RefresherCount; ++i)
        refresh.push_back(refreshTokenOf(
            askFrom(tls, market, loopback(110, 1 + i), fmt::format("api1/R0001?ov=1&av=2&n=refresher{}", i))));
    const std::string looker = accountOf(tls, market, Home, "looker");
    const std::string board = fmt::format("api1/R0103?ov=1&av=2&at={}", looker);
    stop(market);
    const std::filesystem::path file = folder / "market.db";
    Database(file).AddTokens(LiveTokens, std::time(nullptr));

    market = launch(program, folder);
    std::vector<double> alone;
    for (int i = 0; i < RefreshTries; ++i)
        alone.push_back(millisecondsOf([&] { askFrom(tls, market, Home, refreshTarget(refresh[0])); }));
    std::vector<Part> parts;
    long refreshed = 0;
    {
        Watch watch(tls, market, board);
        watch.Begin("at rest");
        std::this_thread::sleep_for(Hold);
        watch.Begin(fmt::format("{} addresses refreshing", RefresherCount));
        {
            Refreshers refreshers(tls, market, refresh);
            std::this_thread::sleep_for(RefreshStand);
            refreshed = refreshers.Refreshed();
        }
        parts = watch.Parts();
    }
    fmt::print("tokens: beside {} live access tokens, {} refreshes one after another {}\n", LiveTokens, RefreshTries,
               spreadOf(alone));
    printFloodParts(parts);
    fmt::print("  {} refreshes in {} s\n", refreshed, RefreshStand / 1s);

    stop(market);
    Database(file).Run(fmt::format("UPDATE access_tokens SET last_used = {}", std::time(nullptr) - 2 * Day));
    const bool filled = fillAllBut(folder);
    market = launch(program, folder);
    std::string reply;
    const double next = millisecondsOf([&] { reply = askFrom(tls, market, Home, refreshTarget(refresh[1])); });
    std::error_code missing;
    const auto log = std::filesystem::file_size(folder / "market.db-wal", missing);
    const std::string refreshes =
        codesOf(AnsweredTries, [&](int i) { return askFrom(tls, market, Home, refreshTarget(refresh[2 + i])); });
    const std::string registrations = codesOf(AnsweredTries, [&](int i) {
        return askFrom(tls, market, loopback(111, 1 + i), "api1/R0001?ov=1&av=2&n=late");
    });
    fmt::print("  all lapsed{}: the next refresh {} in {:.0f} ms, the log then {} bytes; then {} refreshes {}, {} "
               "registrations {}\n\n",
               filled ? fmt::format(", {} MiB free", LeftFree >> 20) : "", codeOf(reply), next, missing ? 0 : log,
               AnsweredTries, refreshes, AnsweredTries, registrations);
    stop(market);
    std::filesystem::remove_all(folder);
}

} // namespace Crowd
