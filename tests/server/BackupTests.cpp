/*
 * Checks that backups of the market's database are complete, made when due, limited in number and
 * harmless when they fail. Some tests run the server as a program of its own and ask for a backup
 * with SIGUSR1; others call `BackUp` on the fixture's market. Either way the backup is made in the
 * background, so a test waits for its log line before it looks into the folder. `backupsIn` then
 * finds the files by name, and `heldBy` opens one as a database to see what it holds.
 */
#include "server/LoggedLines.hpp"
#include "server/MarketTest.hpp"
#include "server/ServerProgram.hpp"
#include "server/SmallDisk.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>
#include <thread>

namespace Deepcall::Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Backup = MarketTest;
using testing::HasSubstr;

/// The names of the backups of `market.db` in a folder, oldest first.
std::vector<std::string> backupsIn(const std::string& folder) {
    // The whole name has to match, so a name with a further ending such as `.db.gz` is left out.
    // All numbers have a fixed width, from year down to millisecond, so sorting the names as text
    // sorts them by time.
    static const std::regex name(R"(market-\d{8}T\d{6}\.\d{3}Z\.db)");
    std::vector<std::string> names;
    // With an error code the iterator does not throw on a folder that is missing, and the list is
    // simply empty.
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(folder, none))
        if (std::regex_match(entry.path().filename().string(), name))
            names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

/// What a backup holds, read as the market reads a database.
struct Held {
    std::string integrity;
    std::set<std::string> names;
    std::int64_t sales = 0;
    std::int64_t homes = 0;
};

// An exception does not escape: its text becomes `integrity`, so a file that cannot be read fails
// the comparison with "ok" and the message tells why. Fields not reached by then keep their empty
// or zero values.
Held heldBy(const std::string& file) {
    Held held;
    try {
        Market::Database database(file);
        auto check = database.Select("PRAGMA integrity_check");
        held.integrity = check.Next() ? check.Text(0) : "";
        for (auto users = database.Select("SELECT name FROM users"); users.Next();)
            held.names.insert(users.Text(0));
        auto counts = database.Select("SELECT (SELECT count(*) FROM sales), (SELECT count(*) FROM homes)");
        counts.Next();
        held.sales = counts.Number(0);
        held.homes = counts.Number(1);
    } catch (const std::exception& error) {
        held.integrity = error.what();
    }
    return held;
}

/// Waits for the program to have said `part` `count` times.
bool awaitSaid(const ServerProgram& server, std::string_view part, int count) {
    for (const auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(10ms)) {
        const std::string said = server.Said();
        int found = 0;
        for (auto at = said.find(part); at != std::string::npos; at = said.find(part, at + 1))
            ++found;
        if (found >= count)
            return true;
    }
    return false;
}

TEST_F(Backup, ASignalMakesOneOfTheRunningMarketWhichTradesOn) {
    // With 0 as the pace, the one backup expected below is the one the signal asks for.
    ServerProgram server({"--backup-every", "0"});
    const auto ask = [&](std::string_view target) { return CodeOf(FetchFrom(server.Port(), 1, target)); };
    const auto at = DataOf(FetchFrom(server.Port(), 1, "api1/R0001?ov=1&av=2&n=Ann")).Find("at")->text;
    ASSERT_EQ(ask(fmt::format("api1/R0100?ov=1&av=2&at={}&bi=0&it=3&id=1&p=40&n=3", at)), "100");
    ASSERT_EQ(ask(fmt::format("api1/R0010?ov=1&av=2&at={}&{}", at, Profile(HomeOf(3000)))), "100");

    // The signal returns at once. The log line marks the point from which the file is in place
    // under its final name.
    kill(server.Pid(), SIGUSR1);
    ASSERT_TRUE(awaitSaid(server, "market: backup made: ", 1)) << server.Said();
    const std::string folder = server.Folder() + "/backups";
    const auto made = backupsIn(folder);
    ASSERT_EQ(made.size(), 1U);
    const std::string file = folder + "/" + made[0];
    EXPECT_THAT(server.Said(), HasSubstr(fmt::format("market: backup made: {}, {} bytes", file, fs::file_size(file))));
    const Held held = heldBy(file);
    EXPECT_EQ(held.integrity, "ok");
    EXPECT_EQ(held.names, std::set<std::string>{"Ann"});
    EXPECT_EQ(held.sales, 1);
    EXPECT_EQ(held.homes, 1);

    // Sells in the next slot after the first backup. The market must still answer, and the second
    // backup must hold 2 sales where the first held 1.
    EXPECT_EQ(ask(fmt::format("api1/R0100?ov=1&av=2&at={}&bi=1&it=3&id=1&p=40&n=3", at)), "100");
    kill(server.Pid(), SIGUSR1);
    ASSERT_TRUE(awaitSaid(server, "market: backup made: ", 2)) << server.Said();
    EXPECT_EQ(heldBy(folder + "/" + backupsIn(folder).back()).sales, 2);
    EXPECT_EQ(server.Stop().status, 0);
}

TEST_F(Backup, EachHoldsAllThatWasAnsweredBeforeItWasAskedForWhileTradesGoOn) {
    pMarket.Stop();
    // Raised so that neither the trader's stream of registrations nor the six large homes run into
    // a limit.
    pMarket.SetServiceOptions({.limits = {.registrationsPerDay = 1'000'000, .homeBytesPerAddress = 1 << 30}});
    pMarket.Start();
    // Megabytes, so that a copy takes many steps, between which the trader's requests are answered.
    for (int home = 0; home < 6; ++home)
        ASSERT_EQ(CodeOf(Ask(Register("home"), "R0010", Profile(HomeOf(20'000)))), "100");
    std::mutex mutex;
    // Names whose registration was answered with 100. Shared by the trader, which appends, and the
    // test, which copies the list; both hold `mutex` to do so.
    std::vector<std::string> answered;
    const auto answeredNow = [&] {
        const std::lock_guard lock(mutex);
        return answered;
    };
    std::atomic<bool> done = false;
    std::jthread trader([&] {
        for (int i = 0; !done; ++i) {
            const std::string name = fmt::format("p{}", i);
            if (CodeOf(FetchFrom(pMarket.Port(), 2, "api1/R0001?ov=1&av=2&n=" + name)) != "100")
                continue;
            const std::lock_guard lock(mutex);
            answered.push_back(name);
        }
    });
    LoggedLines log;
    std::size_t firstAsked = 0;
    for (int backup = 1; backup <= 4; ++backup) {
        // Taken before the backup is asked for, so each of these names must be in it. Names
        // answered later may be in the copy or not, and the check does not look at them.
        const auto before = answeredNow();
        // Keeps the count from the first round. More names at the end prove that the trader was
        // served while the backups ran.
        firstAsked = backup == 1 ? before.size() : firstAsked;
        pMarket.BackUp();
        ASSERT_TRUE(log.AwaitLines("market: backup made", backup)) << log.Text();
        const Held held = heldBy(pMarket.BackupFolder() + "/" + backupsIn(pMarket.BackupFolder()).back());
        EXPECT_EQ(held.integrity, "ok") << backup;
        for (const std::string& name : before)
            ASSERT_TRUE(held.names.contains(name)) << "backup " << backup << " lacks " << name;
        EXPECT_EQ(held.homes, 6);
    }
    done = true;
    trader.join();
    EXPECT_GT(answeredNow().size(), firstAsked) << "the trader was answered meanwhile";
    EXPECT_THAT(log.Text(), testing::Not(HasSubstr("no backup")));
}

TEST_F(Backup, TheNewestAreKeptAndNothingElseInTheFolderIsTouched) {
    const TempFolder folder;
    const std::string backups = folder.Path() + "/backups";
    fs::create_directories(backups);
    // Each name misses the pattern in one way: no relation to it, no time, another database's
    // name, or a further ending.
    const std::vector<std::string> others{"notes.txt", "market-old.db", "other-20200101T000000.000Z.db",
                                          "market-20200101T000000.000Z.db.gz"};
    for (const std::string& other : others)
        std::ofstream(backups + "/" + other) << "kept";
    ServerProgram server({"--backup-every", "0", "--backups-kept", "2"}, folder.Path());
    std::vector<std::string> made;
    for (int backup = 1; backup <= 4; ++backup) {
        // One more name before each backup makes them differ: the fourth must hold 4 names, which
        // shows that the newest file is also the latest state.
        FetchFrom(server.Port(), 1, fmt::format("api1/R0001?ov=1&av=2&n=p{}", backup));
        kill(server.Pid(), SIGUSR1);
        ASSERT_TRUE(awaitSaid(server, "market: backup made: ", backup)) << server.Said();
        made.push_back(backupsIn(backups).back());
    }
    EXPECT_EQ(backupsIn(backups), (std::vector<std::string>{made[2], made[3]}));
    EXPECT_LT(made[2], made[3]) << "names sort by time";
    EXPECT_EQ(heldBy(backups + "/" + made[3]).names.size(), 4U);
    for (const std::string& other : others)
        EXPECT_TRUE(fs::exists(backups + "/" + other)) << other;
}

TEST_F(Backup, TheOneJustMadeIsKeptWhenTheClockWasSetBackBehindTheNewest) {
    const TempFolder folder;
    const std::string backups = folder.Path() + "/backups";
    fs::create_directories(backups);
    // Made before the clock was set back by years.
    for (const std::string name : {"market-20991230T000000.000Z.db", "market-20991231T000000.000Z.db"})
        std::ofstream(backups + "/" + name) << "older market";
    // Two files may be kept and two are there already, so the new backup makes three. By name it
    // is the oldest and would be the first to go. It has to stay, and the file of 20991230 goes
    // instead.
    ServerProgram server({"--backup-every", "0", "--backups-kept", "2"}, folder.Path());
    FetchFrom(server.Port(), 1, "api1/R0001?ov=1&av=2&n=Ann");
    kill(server.Pid(), SIGUSR1);
    ASSERT_TRUE(awaitSaid(server, "market: backup made: ", 1)) << server.Said();
    const auto kept = backupsIn(backups);
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(kept[1], "market-20991231T000000.000Z.db");
    // The backup just made sorts in front of the one from 2099, so it is at index 0.
    EXPECT_EQ(heldBy(backups + "/" + kept[0]).names, std::set<std::string>{"Ann"});
}

TEST_F(Backup, AreMadeAtTheirPaceAndTheFirstAtOnceWhereNoneIsNewerThanThat) {
    LoggedLines log;
    pMarket.Stop();
    pMarket.SetBackupOptions({.pace = 200ms});
    pMarket.Start();
    ASSERT_TRUE(log.AwaitLines("market: backup made", 3, 10s));
    pMarket.Stop();
    // Counted after the stop, so that no backup of the fast pace can still add a line.
    const int made = log.Count("market: backup made");
    // The newest is a moment old: the next is an hour away, whether the market was stopped or not.
    pMarket.SetBackupOptions({.pace = 1h});
    pMarket.Start();
    // Gives an unwanted backup a second to appear, as there is no event to wait for when nothing
    // should happen.
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(log.Count("market: backup made"), made);
}

TEST_F(Backup, IntoAFolderThatCannotBeMadeIsLoggedAndChangesNothing) {
    // A regular file stands where the parent folder would have to be, so `backups` cannot be
    // created beneath it.
    const std::string file = pMarket.DatabaseFile() + ".notes";
    std::ofstream(file) << "a file where the folder would go";
    pMarket.Stop();
    pMarket.SetBackupOptions({.folder = file + "/backups"});
    pMarket.Start();
    LoggedLines log;
    pMarket.BackUp();
    ASSERT_TRUE(log.AwaitLines("market: no backup was made", 1)) << log.Text();
    EXPECT_THAT(log.Text(), HasSubstr("cannot make the folder " + file + "/backups"));
    // A sale after the failed backup, seen by another player, shows that the market still takes
    // and answers requests.
    ListStones(pAnn, 0);
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0103"), "id"), "1");
}

TEST_F(Backup, OnAFullDiskIsLoggedAndGivesBackTheRoomItTook) {
    SmallDisk disk;
    pMarket.Stop();
    pMarket.SetServiceOptions({.fileSystem = SmallDisk::Name});
    pMarket.Start();
    ASSERT_EQ(CodeOf(Ask(pAnn, "R0010", Profile(HomeOf(20'000)))), "100");
    // Set after the upload, which needs room of its own. The 262144 bytes left are too few for a
    // copy of the database with that home.
    disk.SetFree(256 << 10);
    LoggedLines log;
    pMarket.BackUp();
    ASSERT_TRUE(log.AwaitLines("market: no backup was made", 1)) << log.Text();
    EXPECT_THAT(log.Text(), HasSubstr("database or disk is full"));
    // The failed copy must not keep a single byte, or repeated attempts would slowly fill the
    // disk.
    EXPECT_EQ(disk.Free(), 256 << 10);
    // A default-built iterator is the end, so equality means that the folder is empty, with no
    // partial file either.
    EXPECT_EQ(fs::directory_iterator(pMarket.BackupFolder()), fs::directory_iterator()) << "the copy is gone";
    // This sale is made after the failure, and the backup below must hold it.
    ListStones(pAnn, 0);

    disk.SetFree(64 << 20);
    pMarket.BackUp();
    ASSERT_TRUE(log.AwaitLines("market: backup made", 1)) << log.Text();
    const Held held = heldBy(pMarket.BackupFolder() + "/" + backupsIn(pMarket.BackupFolder()).back());
    EXPECT_EQ(held.integrity, "ok");
    EXPECT_EQ(held.sales, 1);
}

TEST_F(Backup, ACopyThatAKillCutOffIsRemovedAtTheNextStart) {
    const TempFolder folder;
    fs::create_directories(folder.Path() + "/backups");
    const std::string cutOff = folder.Path() + "/backups/market-copying.db.part";
    std::ofstream(cutOff) << std::string(1 << 16, 'x');
    ServerProgram server({"--backup-every", "0"}, folder.Path());
    // Checked right after the program is up, so the leftover has to be gone by the end of its
    // start.
    EXPECT_FALSE(fs::exists(cutOff));
    EXPECT_THAT(server.Said(), HasSubstr(fmt::format("market: removed {}, a backup cut off", cutOff)));
    EXPECT_EQ(server.Stop().status, 0);
}

TEST_F(Backup, ThatWouldLeaveTheMarketsDiskShortIsNotBegunAndUploadsGoOn) {
    SmallDisk disk;
    pMarket.Stop();
    pMarket.SetServiceOptions({.fileSystem = SmallDisk::Name});
    // Makes the check of free room ask the small disk, so that the test decides the number.
    pMarket.SetBackupOptions({.freeBytes = [&disk](const std::string&) { return std::optional(disk.Free()); }});
    pMarket.Start();
    ASSERT_EQ(CodeOf(Ask(pAnn, "R0010", Profile(HomeOf(20'000)))), "100");
    LoggedLines log;
    pMarket.BackUp();
    ASSERT_TRUE(log.AwaitLines("market: backup made", 1)) << log.Text();
    // The first backup serves as a measure: the next copy will need about as much.
    const auto copyBytes =
        static_cast<std::int64_t>(fs::file_size(pMarket.BackupFolder() + "/" + backupsIn(pMarket.BackupFolder())[0]));
    // Room for another whole copy, and but little for the trades after it.
    const std::int64_t free = copyBytes + (64 << 10);
    disk.SetFree(free);
    pMarket.BackUp();
    // Made or not, a backup is told: "market: backup made" or "market: no backup was made".
    ASSERT_TRUE(log.AwaitLines("backup ", 2)) << log.Text();
    EXPECT_THAT(log.Text(), HasSubstr("market: no backup was made, and the market goes on without it: " +
                                      pMarket.BackupFolder() + " has "));
    EXPECT_THAT(log.Text(), HasSubstr("would leave the market's own disk less than 64 MiB for its trades"));
    // Not a byte was taken, which shows that the copy was not begun, rather than begun and
    // removed.
    EXPECT_EQ(disk.Free(), free);
    // Each home takes more room than the backup would have left, once the log is copied into the file.
    for (const Player& player : {pBob, Register("Carol")})
        EXPECT_EQ(CodeOf(Ask(player, "R0010", Profile(HomeOf(20'000)))), "100");
}

} // namespace
} // namespace Deepcall::Testing
