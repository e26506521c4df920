// Backups asked for every second while players trade on a market of 28 MiB, and what each of them holds.

#include "server/crowd/Homes.hpp"
#include "server/crowd/Steps.hpp"
#include "server/crowd/Watch.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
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
/// Before the players come, so that what a backup costs the boards shows alone.
constexpr int QuietAsks = 6;
constexpr auto AskPace = 1s;
constexpr auto FilePollPace = 5ms;
constexpr double PacedCopyBytesPerSecond = 40 << 20;
constexpr std::size_t PacedCopyChunk = 256 << 10;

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

/// As a copy to another machine goes, `PacedCopyChunk` at a time.
void copyAtPace(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    std::vector<char> chunk(PacedCopyChunk);
    const auto start = Clock::now();
    for (double copied = 0; in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0;) {
        out.write(chunk.data(), in.gcount());
        copied += static_cast<double>(in.gcount());
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(copied / PacedCopyBytesPerSecond)));
    }
}

/// Where the server makes no backups, what an operator would do instead: copy the file, and then its log, at full
/// speed or at the pace of a copy to another machine.
fs::path copyFiles(const Market& market, int ask, bool paced) {
    const fs::path copy = market.folder / "copies" / fmt::format("{:02}", ask);
    fs::create_directories(copy);
    for (const char* name : {"market.db", "market.db-wal"}) {
        std::error_code none;
        if (paced)
            copyAtPace(market.folder / name, copy / name);
        else
            fs::copy_file(market.folder / name, copy / name, none);
    }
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

struct Tally {
    int made = 0;
    int whole = 0;
    int holding = 0;
    std::size_t mostAccounts = 0;
    std::size_t mostHomes = 0;
};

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
    // Asks `count` times, one a second, and waits for each to be made, up to the next.
    const auto askFor = [&](int count) {
        const auto start = Clock::now();
        for (int ask = 0; ask < count; ++ask) {
            const auto at = Clock::now();
            const std::size_t due = before + asked.size() + 1;
            asked.push_back(answered.Now());
            if (backsUp)
                kill(market.pid, SIGUSR1);
            else
                copies.push_back(copyFiles(market, static_cast<int>(asked.size()), asked.size() % 2 == 0));
            const auto next = start + (ask + 1) * AskPace;
            for (; backsUp && backupsIn(backups).size() < due && Clock::now() < next;)
                std::this_thread::sleep_for(FilePollPace);
            if (!backsUp || backupsIn(backups).size() >= due)
                waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - at).count());
            std::this_thread::sleep_until(next);
        }
    };
    const std::string asking = backsUp ? "a backup a second" : "the files copied a second";
    {
        Watch watch(tls, market, board);
        watch.Begin("at rest");
        std::this_thread::sleep_for(Hold);
        watch.Begin(asking);
        askFor(QuietAsks);
        watch.Begin(fmt::format("{} players trading", PlayerCount));
        Players players(tls, market, answered);
        std::this_thread::sleep_for(Hold);
        watch.Begin("and " + asking);
        askFor(Asks);
        // Time for the last to be made.
        for (const auto end = Clock::now() + 10s;
             backsUp && backupsIn(backups).size() < before + asked.size() && Clock::now() < end;)
            std::this_thread::sleep_for(FilePollPace);
        tradesPerSecond = players.TradesPerSecond();
        parts = watch.Parts();
    }
    if (backsUp) {
        const auto found = backupsIn(backups);
        copies.assign(found.begin() + static_cast<std::ptrdiff_t>(before), found.end());
    }
    // Of the server's own backups, or of the copies at each pace, taken by turns.
    std::map<std::string, Tally> tallies;
    std::uintmax_t bytes = 0;
    for (std::size_t i = 0; i < copies.size() && i < asked.size(); ++i) {
        const Held held = heldBy(copies[i]);
        bytes = std::max(bytes, fs::file_size(copies[i]));
        Tally& tally = tallies[backsUp      ? "backups of the server's own"
                               : i % 2 == 0 ? "the file and then its log, copied at full speed"
                                            : "the file and then its log, copied at 40 MiB/s"];
        const std::size_t accounts = missing(asked[i].accounts, held.names.accounts);
        const std::size_t homesMissing = missing(asked[i].homes, held.names.homes);
        ++tally.made;
        tally.whole += held.integrity == "ok";
        tally.holding += held.integrity == "ok" && accounts == 0 && homesMissing == 0;
        tally.mostAccounts = std::max(tally.mostAccounts, accounts);
        tally.mostHomes = std::max(tally.mostHomes, homesMissing);
    }
    std::ranges::sort(waits);
    fmt::print("backups under trades: a market of {:.1f} MiB ({} homes of about 1 MB), {} players on 127.0.100.1 to "
               "127.0.100.{} listing and collecting, {:.0f} trades a second, and each registering an account with a "
               "home every {} ms\n",
               static_cast<double>(fs::file_size(market.folder / "market.db")) / (1 << 20), homes, PlayerCount,
               PlayerCount, tradesPerSecond, AccountPace / 1ms);
    printFloodParts(parts);
    fmt::print("  {} asked for, one a second, {} made, the largest {:.1f} MiB; from the ask to the file: median "
               "{:.0f} ms, the slowest {:.0f} ms\n",
               asked.size(), copies.size(), static_cast<double>(bytes) / (1 << 20), median(waits),
               waits.empty() ? 0.0 : waits.back());
    for (const auto& [kind, tally] : tallies)
        fmt::print("  {}: the integrity check passed on {} of {}; {} held every account and home answered before they "
                   "were asked for (the most missing: {} accounts, {} homes)\n",
                   kind, tally.whole, tally.made, tally.holding, tally.mostAccounts, tally.mostHomes);
    fmt::print("\n");
}

} // namespace Crowd
