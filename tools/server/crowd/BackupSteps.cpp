// Backups asked for every second while players trade on a market of 28 MiB, and what each of them holds.

#include "server/crowd/Homes.hpp"
#include "server/crowd/Steps.hpp"
#include "server/crowd/Watch.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace Crowd {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::uintmax_t MarketBytes = 28 << 20;
/// Escaped as the game sends it: about 1 MB stored.
constexpr std::size_t LargeHomeBytes = 1'300'000;
/// Of one address's 20 registrations a day.
constexpr int LargeHomesPerAddress = 14;
constexpr int PlayerCount = 8;
constexpr int PlayerSlots = 3;
/// How often each player registers one more account and uploads its home, within its address's share of 20 a day.
constexpr auto AccountPace = 750ms;
constexpr std::size_t SmallHomeBytes = 20'000;
constexpr int Asks = 12;
constexpr auto AskPace = 1s;
constexpr auto FilePollPace = 5ms;

in_addr_t playerAddress(int player) {
    return loopback(100, 1 + player);
}
in_addr_t builderAddress(int home) {
    return loopback(101, 1 + home / LargeHomesPerAddress);
}

bool succeeded(std::string_view reply) {
    return reply.find(R"({"r":"100")") != std::string::npos;
}

/// What the players have had answered 100: the accounts they registered, and those of them whose home was taken.
class Answered {
public:
    struct Names {
        std::set<std::string> accounts;
        std::set<std::string> homes;
    };

    void Account(const std::string& name) {
        const std::scoped_lock lock(mMutex);
        mNames.accounts.insert(name);
    }
    void Home(const std::string& name) {
        const std::scoped_lock lock(mMutex);
        mNames.homes.insert(name);
    }
    Names Now() {
        const std::scoped_lock lock(mMutex);
        return mNames;
    }

private:
    std::mutex mMutex;
    Names mNames;
};

/// Each lists and collects in its slots as fast as it can, from an address of its own, and now and then registers one
/// more account and uploads its home.
class Players {
public:
    Players(SSL_CTX* tls, const Market& market, Answered& answered) : mStart(Clock::now()) {
        for (int player = 0; player < PlayerCount; ++player)
            mCrew.Add([this, tls, &market, &answered, player] { run(tls, market, answered, player); });
    }

    double TradesPerSecond() const {
        return static_cast<double>(mTrades) / std::chrono::duration<double>(Clock::now() - mStart).count();
    }

private:
    void run(SSL_CTX* tls, const Market& market, Answered& answered, int player) {
        const in_addr_t from = playerAddress(player);
        const std::string at = accountOf(tls, market, from, fmt::format("player{}", player));
        auto nextAccount = Clock::now() + AccountPace;
        for (int made = 0; !mCrew.Stopped();) {
            for (int slot = 0; slot < PlayerSlots && !mCrew.Stopped(); ++slot) {
                mTrades += succeeded(askFrom(
                    tls, market, from, fmt::format("api1/R0100?ov=1&av=2&at={}&bi={}&it=3&id=1&p=40&n=3", at, slot)));
                mTrades +=
                    succeeded(askFrom(tls, market, from, fmt::format("api1/R0101?ov=1&av=2&at={}&bi={}", at, slot)));
            }
            if (Clock::now() < nextAccount)
                continue;
            nextAccount += AccountPace;
            const std::string name = fmt::format("p{}-{}", player, made++);
            const std::string reply = askFrom(tls, market, from, fmt::format("api1/R0001?ov=1&av=2&n={}", name));
            if (!succeeded(reply))
                continue;
            answered.Account(name);
            if (succeeded(askFrom(tls, market, from, uploadTarget(accessTokenOf(reply), homeOf(SmallHomeBytes)))))
                answered.Home(name);
        }
    }

    Clock::time_point mStart;
    std::atomic<long> mTrades = 0;
    Crew mCrew;
};

/// Homes of about 1 MB from addresses of their own, until the database file holds `MarketBytes`.
int buildMarket(SSL_CTX* tls, const Market& market) {
    int homes = 0;
    for (const std::string layout = homeOf(LargeHomeBytes); fs::file_size(market.folder / "market.db") < MarketBytes;
         ++homes) {
        const in_addr_t from = builderAddress(homes);
        if (!succeeded(askFrom(tls, market, from, uploadTarget(accountOf(tls, market, from, "builder"), layout))))
            throw std::runtime_error("the server did not take a home of the market");
    }
    return homes;
}

/// The backups of `market.db` in `folder`, oldest first.
std::vector<fs::path> backupsIn(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(folder, none)) {
        const std::string name = entry.path().filename();
        if (name.starts_with("market-") && name.ends_with("Z.db"))
            found.push_back(entry.path());
    }
    std::ranges::sort(found);
    return found;
}

/// Where the server makes no backups, what an operator would do instead: copy the file, and then its log.
fs::path copyFiles(const Market& market, int ask) {
    const fs::path copy = market.folder / "copies" / fmt::format("{:02}", ask);
    fs::create_directories(copy);
    std::error_code none;
    fs::copy_file(market.folder / "market.db", copy / "market.db", none);
    fs::copy_file(market.folder / "market.db-wal", copy / "market.db-wal", none);
    return copy / "market.db";
}

/// What a backup holds, read as the market reads a database.
struct Held {
    std::string integrity;
    Answered::Names names;
};

Held heldBy(const fs::path& file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    Held held;
    if (status != SQLITE_OK)
        return {sqlite3_errmsg(opened), {}};
    const auto rows = [&](const char* sql, auto each) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(opened, sql, -1, &statement, nullptr) != SQLITE_OK) {
            held.integrity = held.integrity.empty() ? sqlite3_errmsg(opened) : held.integrity;
            return;
        }
        while (sqlite3_step(statement) == SQLITE_ROW)
            each(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    };
    rows("PRAGMA integrity_check(1)", [&](const char* verdict) { held.integrity = verdict; });
    rows("SELECT name FROM users", [&](const char* name) { held.names.accounts.insert(name); });
    rows("SELECT name FROM homes JOIN users ON id = owner", [&](const char* name) { held.names.homes.insert(name); });
    return held;
}

std::size_t missing(const std::set<std::string>& answered, const std::set<std::string>& held) {
    return static_cast<std::size_t>(
        std::ranges::count_if(answered, [&](const auto& name) { return !held.contains(name); }));
}

} // namespace

void measureBackupsUnderTrades(SSL_CTX* tls, const Market& market, const std::string& board) {
    // A server from before backups ends at the signal.
    std::unique_ptr<FILE, int (*)(FILE*)> help(popen((market.program + " --help").c_str(), "r"), pclose);
    std::string usage(8192, '\0');
    usage.resize(help ? std::fread(usage.data(), 1, usage.size(), help.get()) : 0);
    const bool backsUp = usage.find("SIGUSR1") != std::string::npos;

    const int homes = buildMarket(tls, market);
    const fs::path backups = market.folder / "backups";
    const std::size_t before = backupsIn(backups).size();
    Answered answered;
    std::vector<Answered::Names> asked;
    std::vector<fs::path> copies;
    std::vector<double> waits;
    std::vector<Part> parts;
    double tradesPerSecond = 0;
    {
        Watch watch(tls, market, board);
        watch.Begin("at rest");
        std::this_thread::sleep_for(Hold);
        watch.Begin(fmt::format("{} players trading", PlayerCount));
        Players players(tls, market, answered);
        std::this_thread::sleep_for(Hold);
        watch.Begin(backsUp ? "and a backup a second" : "and the files copied a second");
        const auto start = Clock::now();
        for (int ask = 0; ask < Asks; ++ask) {
            const auto at = Clock::now();
            asked.push_back(answered.Now());
            if (backsUp)
                kill(market.pid, SIGUSR1);
            else
                copies.push_back(copyFiles(market, ask));
            const auto next = start + (ask + 1) * AskPace;
            for (; backsUp && backupsIn(backups).size() < before + ask + 1 && Clock::now() < next;)
                std::this_thread::sleep_for(FilePollPace);
            if (!backsUp || backupsIn(backups).size() >= before + ask + 1)
                waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - at).count());
            std::this_thread::sleep_until(next);
        }
        // Time for the last to be made.
        for (const auto end = Clock::now() + 10s;
             backsUp && backupsIn(backups).size() < before + Asks && Clock::now() < end;)
            std::this_thread::sleep_for(FilePollPace);
        tradesPerSecond = players.TradesPerSecond();
        parts = watch.Parts();
    }
    if (backsUp) {
        const auto found = backupsIn(backups);
        copies.assign(found.begin() + static_cast<std::ptrdiff_t>(before), found.end());
    }
    int whole = 0, holding = 0;
    std::size_t mostAccounts = 0, mostHomes = 0;
    std::uintmax_t bytes = 0;
    for (std::size_t i = 0; i < copies.size() && i < asked.size(); ++i) {
        const Held held = heldBy(copies[i]);
        bytes = std::max(bytes, fs::file_size(copies[i]));
        whole += held.integrity == "ok";
        const std::size_t accounts = missing(asked[i].accounts, held.names.accounts);
        const std::size_t homesMissing = missing(asked[i].homes, held.names.homes);
        holding += held.integrity == "ok" && accounts == 0 && homesMissing == 0;
        mostAccounts = std::max(mostAccounts, accounts);
        mostHomes = std::max(mostHomes, homesMissing);
    }
    std::ranges::sort(waits);
    fmt::print("backups under trades: a market of {:.1f} MiB ({} homes of about 1 MB), {} players on 127.0.100.1 to "
               "127.0.100.{} listing and collecting, {:.0f} trades a second, and each registering an account with a "
               "home every {} ms\n",
               static_cast<double>(fs::file_size(market.folder / "market.db")) / (1 << 20), homes, PlayerCount,
               PlayerCount, tradesPerSecond, AccountPace / 1ms);
    printFloodParts(parts);
    fmt::print("  {} asked for, one a second, {} made ({}), the largest {:.1f} MiB; from the ask to the file: median "
               "{:.0f} ms, the slowest {:.0f} ms\n",
               Asks, copies.size(), backsUp ? "backups of the server's own" : "the file and then its log, copied",
               static_cast<double>(bytes) / (1 << 20), median(waits), waits.empty() ? 0.0 : waits.back());
    fmt::print("  the integrity check passed on {} of {}; {} held every account and home answered before they were "
               "asked for (the most missing: {} accounts, {} homes)\n\n",
               whole, copies.size(), holding, mostAccounts, mostHomes);
}

} // namespace Crowd
