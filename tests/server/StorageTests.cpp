/*
 * Checks what the market does with its database at the edges: shares of an address used up, lapsed
 * tokens in bulk, no room left, files that may not be written, a second opener, and tables made by
 * older servers. Most tests stop the server, change its options, its disk or the database itself,
 * start it again and ask it over its own protocol. The order matters, because a database has one
 * holder at a time: a test may open the file directly only while the server is stopped. SmallDisk
 * and ReadOnlyDisk stand in for the disk and must exist before a server starts on their layer.
 */
#include "engine/base/Debug.hpp"
#include "engine/storage/DurableFile.hpp"
#include "server/LoggedLines.hpp"
#include "server/MarketTest.hpp"
#include "server/ReadOnlyDisk.hpp"
#include "server/ServerProgram.hpp"
#include "server/SmallDisk.hpp"
#include "server/rules/Layout.hpp"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <openssl/sha.h>

#include <array>
#include <atomic>
#include <latch>
#include <map>
#include <mutex>
#include <thread>

namespace Deepcall::Testing {
namespace {

using Limits = MarketTest;

// Gives the tests without a fixture the same homes as those with one.
std::string homeOf(int objects) {
    return MarketTest::HomeOf(objects);
}

// Opens the file itself, so the server must be stopped first. SQLite answers the single row "ok"
// for a sound database, and otherwise the first problem comes back.
std::string integrityOf(const std::string& file) {
    Market::Database database(file);
    auto check = database.Select("PRAGMA integrity_check");
    return check.Next() ? check.Text(0) : "";
}

// Uses up the day's share of one address, then steps to the last second of the day and one past
// it. A refused registration must leave no account and use up no id.
TEST_F(Limits, OneAddressRegistersItsShareOfAccountsInADay) {
    // Ann and Bob were the first two.
    for (int made = 2; made < Market::Limits{}.registrationsPerDay; ++made)
        ASSERT_EQ(CodeOf(Fetch("api1/R0001?ov=1&av=2&n=p").body), "100") << made;
    // Ids count up from 1, so the share's last account has this id, and last + 1 is the one that a
    // refused registration would have left.
    const int last = Market::Limits{}.registrationsPerDay;
    EXPECT_EQ(Fetch("api1/R0001?ov=1&av=2&n=p").body, R"({"r":"340"})");
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0106", fmt::format("si={}", last + 1))), "900") << "no account was made";

    pMarket.AdvanceClock(Day - 1);
    EXPECT_EQ(CodeOf(Fetch("api1/R0001?ov=1&av=2&n=p").body), "340");
    pMarket.AdvanceClock(1);
    const Player next = Register("p");
    EXPECT_EQ(ColumnOf(Ask(next, "R0102"), "i"), "");
    // The new account has the very next id, although two registrations were refused in between.
    EXPECT_EQ(DataOf(Ask(next, "R0106", fmt::format("si={}", last + 1))).Find("si")->text, std::to_string(last + 1));
}

// The share is exactly three homes of ten objects, so that equality is tested: three fit to the
// byte, and one more object in one of them does not.
TEST_F(Limits, TheHomesOfTheAccountsOfOneAddressHoldTheirShareOfBytes) {
    const std::string home = Profile(homeOf(10));
    const std::string bigger = Profile(homeOf(11));
    // What counts is what is stored: the home as a visit sends it.
    const std::int64_t bytes = std::ssize(Market::Layout::VisitFormOf(homeOf(10)));
    pMarket.Stop();
    pMarket.SetServiceOptions({.limits = {.homeBytesPerAddress = 3 * bytes}});
    pMarket.Start();
    const Player carol = Register("Carol");

    // Six uploads in a share of three: they would be refused if each were added to the sum without
    // taking off the home it replaces.
    for (int again = 0; again < 3; ++again) {
        EXPECT_EQ(CodeOf(Ask(pAnn, "R0010", home)), "100") << "a home uploaded again takes the place of the last";
        EXPECT_EQ(CodeOf(Ask(pBob, "R0010", home)), "100");
    }
    EXPECT_EQ(CodeOf(Ask(carol, "R0010", home)), "100");
    EXPECT_EQ(Ask(carol, "R0010", bigger), R"({"r":"341"})");
    // Carol's own last home is taken off the sum before the new one is added, so the same size
    // fits again.
    EXPECT_EQ(CodeOf(Ask(carol, "R0010", home)), "100");
    EXPECT_EQ(DataOf(Ask(pAnn, "R0105", "si=3")).Find("items")->children.size(), 10U) << "the refused home left none";

    EXPECT_EQ(CodeOf(Ask(pBob, "R0010", Profile(R"({"items":[]})"))), "100");
    EXPECT_EQ(CodeOf(Ask(carol, "R0010", bigger)), "100") << "Bob's smaller home made room";
}

// The share is lowered to half of what is stored. An upload then passes if the sum fits or if it
// is no larger than the player's last home, so that an address over its share can always shrink.
TEST_F(Limits, AnAddressOverItsShareCanStillUploadAHomeNoLargerThanItsLast) {
    const std::int64_t bytes = std::ssize(Market::Layout::VisitFormOf(homeOf(10)));
    for (const Player& player : {pAnn, pBob})
        ASSERT_EQ(CodeOf(Ask(player, "R0010", Profile(homeOf(10)))), "100");
    // A lower share, as where homes that were counted as uploaded came to be counted as stored.
    pMarket.Stop();
    pMarket.SetServiceOptions({.limits = {.homeBytesPerAddress = bytes}});
    pMarket.Start();

    // The order counts, since each home taken becomes the last one. Ten objects pass after ten,
    // but not after four, because Bob's home fills the share by itself.
    for (const auto& [layout, code] : std::initializer_list<std::pair<std::string, std::string>>{
             {homeOf(11), "341"},
             {homeOf(10), "100"},
             {homeOf(4), "100"},
             {homeOf(10), "341"}, // larger than the one it replaces
             {homeOf(0), "100"},
         })
        EXPECT_EQ(CodeOf(Ask(pAnn, "R0010", Profile(layout))), code) << layout.size();
    EXPECT_EQ(DataOf(Ask(pBob, "R0105", "si=1")).Find("items")->children.size(), 0U);
    EXPECT_EQ(CodeOf(Ask(pBob, "R0010", Profile(homeOf(10)))), "100") << "no larger than Bob's last";
}

// Runs the real program, to show that its command line reaches the limits that the other tests set
// directly.
TEST_F(Limits, TheServersOptionsSetTheSharesOfAnAddress) {
    const std::string home = Profile(homeOf(12'000));
    const auto stored = std::ssize(Market::Layout::VisitFormOf(homeOf(12'000)));
    // The home must fit once into the one mebibyte given below, but not twice; these two checks
    // keep that true if the stored form changes.
    ASSERT_LT(stored, 1 << 20);
    ASSERT_GT(2 * stored, 1 << 20);
    const ServerProgram server({"--accounts-a-day", "2", "--homes-mib", "1"});
    const auto ask = [&](std::string_view target) { return CodeOf(FetchFrom(server.Port(), 1, target)); };
    // The two registrations use up the accounts of the day, and their tokens serve for the
    // uploads.
    std::array<std::string, 2> tokens;
    for (std::string& token : tokens)
        token = DataOf(FetchFrom(server.Port(), 1, "api1/R0001?ov=1&av=2&n=p")).Find("at")->text;
    EXPECT_EQ(ask("api1/R0001?ov=1&av=2&n=p"), "340");
    EXPECT_EQ(ask(fmt::format("api1/R0010?ov=1&av=2&at={}&{}", tokens[0], home)), "100");
    EXPECT_EQ(ask(fmt::format("api1/R0010?ov=1&av=2&at={}&{}", tokens[1], home)), "341");
}

// Ann's first token and eight refreshed ones make nine, of which the oldest has to go.
TEST_F(Limits, AnAccountKeepsItsNewestAccessTokens) {
    std::vector<Player> tokens{pAnn};
    for (int made = 0; made < 8; ++made) {
        // Gives each token a time of its own, so that it is clear which are the newest.
        pMarket.AdvanceClock(1);
        tokens.push_back({DataOf(Fetch("api1/R0003?ov=1&av=2&rt=" + pAnn.rt).body).Find("at")->text});
    }
    EXPECT_EQ(CodeOf(Ask(tokens[0], "R0102")), "302");
    for (std::size_t i = 1; i < tokens.size(); ++i)
        EXPECT_EQ(CodeOf(Ask(tokens[i], "R0102")), "100") << i;
}

/// Tokens of Bob's that lapsed long ago, put straight into the stopped server's database, spread over its index of
/// hashes as random ones are.
void addLapsedTokens(const std::string& file, int count) {
    Market::Database database(file);
    // One transaction for all rows, instead of a commit for each.
    Market::Transaction adding(database);
    // An odd factor maps no two values to the same one modulo 2^64, so the hashes are distinct, as
    // the primary key demands. They are padded to 64 digits, the length of a SHA-256 hash in hex.
    // The last use is i itself, far behind the server's clock.
    for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(count); ++i)
        database.Run("INSERT INTO access_tokens VALUES (?, 2, ?)", fmt::format("{:064x}", i * 0x9e3779b97f4a7c15),
                     static_cast<std::int64_t>(i));
    adding.Commit();
}

// Counts the tokens of every account, lapsed or not. The server must be stopped.
std::int64_t tokensIn(const std::string& file) {
    Market::Database database(file);
    auto count = database.Select("SELECT COUNT(*) FROM access_tokens");
    count.Next();
    return count.Number(0);
}

TEST_F(Limits, ARefreshAndARegistrationNeedRoomOnlyForWhatTheyWriteBesideManyLapsedTokens) {
    // Made before the server is started on its layer. It also goes before the fixture does, and
    // gives back unlimited room as it goes.
    SmallDisk disk;
    pMarket.Stop();
    addLapsedTokens(pMarket.DatabaseFile(), 40'000);
    pMarket.SetServiceOptions({.fileSystem = SmallDisk::Name});
    pMarket.Start();
    // Letting go of them all at once would take some 7 MB of the log.
    disk.SetFree(1 << 20);
    const std::string refreshed = Fetch("api1/R0003?ov=1&av=2&rt=" + pAnn.rt).body;
    ASSERT_EQ(CodeOf(refreshed), "100");
    // Using the new token shows that it was really stored, not just answered.
    EXPECT_EQ(CodeOf(Ask({DataOf(refreshed).Find("at")->text}, "R0102")), "100");
    const std::string registered = Fetch("api1/R0001?ov=1&av=2&n=Carol").body;
    ASSERT_EQ(CodeOf(registered), "100");
    EXPECT_EQ(CodeOf(Ask({DataOf(registered).Find("at")->text}, "R0102")), "100");
}

// A grant must clear away some lapsed tokens, but not so many that one request pays for all of
// them. The server is stopped before each count, since the count opens the file itself.
TEST_F(Limits, LapsedTokensGoAPieceAtEachGrantUntilNoneIsLeft) {
    pMarket.Stop();
    addLapsedTokens(pMarket.DatabaseFile(), 1'000);
    pMarket.Start();
    const auto refresh = [this] {
        return Player{DataOf(Fetch("api1/R0003?ov=1&av=2&rt=" + pAnn.rt).body).Find("at")->text};
    };
    refresh();
    pMarket.Stop();
    const std::int64_t afterOne = tokensIn(pMarket.DatabaseFile());
    // There were 1,003 tokens with the refreshed one, and more than 502 must be left, so a single
    // grant may remove fewer than 501.
    EXPECT_GT(afterOne, 2 + 500) << "one request let go of all of them";
    pMarket.Start();
    std::vector<Player> fresh;
    for (int grant = 0; grant < 20; ++grant)
        fresh.push_back(refresh());
    pMarket.Stop();
    // Ann's newest 8 and Bob's one.
    EXPECT_EQ(tokensIn(pMarket.DatabaseFile()), 9);
    pMarket.Start();
    EXPECT_EQ(CodeOf(Ask(fresh.back(), "R0102")), "100");
    EXPECT_EQ(CodeOf(Ask(pBob, "R0102")), "100");
}

/// Ann has stones in slot 0; then the database has no room for another page, until the test gives it some.
class FullDatabase : public MarketTest {
protected:
    // The stones are listed while there is room. The server then stops, because Fill measures the
    // file before it sets the limit.
    FullDatabase() {
        ListStones(pAnn, 0);
        pMarket.Stop();
        Fill();
    }

    // The size of the file in pages, which can be read only while no server holds it.
    std::int64_t Pages() {
        Market::Database database(pMarket.DatabaseFile());
        auto pages = database.Select("PRAGMA page_count");
        pages.Next();
        return pages.Number(0);
    }

    /// Restarts the server with room for `pages` more pages.
    void Room(std::int64_t pages) {
        pMarket.Stop();
        // The limit is an absolute number of pages, hence the current size plus the room. The
        // share of registrations is raised so that Fill meets the want of room, code 342, before
        // the share of the address, code 340.
        pMarket.SetServiceOptions({.limits = {.registrationsPerDay = 1000}, .databasePages = Pages() + pages});
        pMarket.Start();
    }

    /// Registers and lists until there is no room.
    void Fill() {
        // A method of its own, because the fatal assertions return from the function they stand
        // in, which GoogleTest does not support in a constructor.
        Room(0);
        for (int made = 0; made < 1000; ++made) {
            // Long names use up the free space inside the existing pages in few registrations.
            const std::string reply = Fetch("api1/R0001?ov=1&av=2&n=" + std::string(900, 'x')).body;
            if (CodeOf(reply) == "342")
                return;
            ASSERT_EQ(CodeOf(reply), "100");
        }
        FAIL() << "the database never filled";
    }
};

TEST_F(FullDatabase, AnswersReadsAndRefusesWritesWithTheirCode) {
    // Time has passed, so the use of a token would be noted as well; the reads have to be answered
    // whether or not that succeeds.
    pMarket.AdvanceClock(60);
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0103"), "id"), "1");
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0106", "si=1"), "id"), "1");
    EXPECT_EQ(ColumnOf(Ask(pAnn, "R0102"), "i"), "0");
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0105", "si=2")), "100");
    EXPECT_EQ(Fetch("api1/R0001?ov=1&av=2&n=" + std::string(900, 'x')).body, R"({"r":"342"})");
    EXPECT_EQ(Ask(pAnn, "R0010", Profile(homeOf(200))), R"({"r":"342"})");
    // Ann had no home, and the refused upload must not have left part of one.
    EXPECT_EQ(DataOf(Ask(pBob, "R0105", "si=1")).Find("items")->children.size(), 0U);
}

TEST_F(FullDatabase, TradesAgainOnceThereIsRoom) {
    // The shifts go from left to right: 2 MiB divided by 4096 is 512 pages.
    Room(2 << 20 >> 12);
    ListStones(pAnn, 1);
    EXPECT_EQ(CodeOf(Ask(pBob, "R0107", "id=1&gd=120")), "100");
    EXPECT_EQ(DataOf(Ask(pAnn, "R0101", "bi=0")).Find("p")->text, "40");
    EXPECT_EQ(CodeOf(Ask(Register("Carol"), "R0102")), "100");
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0010", Profile(homeOf(200)))), "100");
    pMarket.Stop();
    EXPECT_EQ(integrityOf(pMarket.DatabaseFile()), "ok");
}

/// Ann has stones in slot 0. Then throwaway accounts fill the disk with their homes, to the last byte.
class FullDisk : public MarketTest {
protected:
    // Both shares are set so high that the disk is what gives out. The room is limited only after
    // the start, so that the server opens its files freely.
    FullDisk() {
        ListStones(pAnn, 0);
        pMarket.Stop();
        pMarket.SetServiceOptions(
            {.limits = {.registrationsPerDay = 1000, .homeBytesPerAddress = 1 << 30}, .fileSystem = SmallDisk::Name});
        pMarket.Start();
        pDisk.SetFree(1 << 20);
        const std::string home = Profile(homeOf(6000));
        std::string refused;
        for (int made = 0; made < 20 && refused.empty(); ++made) {
            const std::string reply = Fetch("api1/R0001?ov=1&av=2&n=x").body;
            // Either step may be the one that finds the disk full: the registration's own reply is
            // kept if it failed, otherwise that of the upload.
            refused = CodeOf(reply) == "100" ? Ask({DataOf(reply).Find("at")->text}, "R0010", home) : reply;
            // An empty string means that everything fitted, and the loop goes on.
            refused = refused == Success("{}") ? "" : refused;
        }
        EXPECT_EQ(refused, R"({"r":"342"})");
        // A refused write takes nothing, so some bytes may be left over that a smaller write could
        // still use. They are taken away here.
        pDisk.SetFree(0);
    }

    /// Each board with a new second, so that it would note a new last use of the token.
    void AskBoards(int count) {
        for (int board = 0; board < count; ++board) {
            pMarket.AdvanceClock(1);
            ASSERT_EQ(ColumnOf(Ask(pBob, "R0103"), "id"), "1") << board;
        }
    }

    // Its destructor runs before that of the base class and gives the disk unlimited room, so a
    // server still running then can close its files.
    SmallDisk pDisk;
};

TEST_F(FullDisk, AnswersReadsAndTradesAgainOnceTwoMebibytesAreFree) {
    AskBoards(10);
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0106", "si=1"), "p"), "40");
    EXPECT_EQ(ColumnOf(Ask(pAnn, "R0102"), "i"), "0");
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0105", "si=3")), "100");
    EXPECT_EQ(Fetch("api1/R0001?ov=1&av=2&n=x").body, R"({"r":"342"})");

    pDisk.SetFree(2 << 20);
    AskBoards(1);
    // Measured after one board has been asked with room again. Ten more, each with a token's use
    // to note, must not take another byte, so the log has to be used over instead of growing.
    const std::int64_t free = pDisk.Free();
    AskBoards(10);
    EXPECT_EQ(pDisk.Free(), free) << "the log grew into the room";
    ListStones(pAnn, 1);
    EXPECT_EQ(CodeOf(Ask(pBob, "R0107", "id=1&gd=120")), "100");
    EXPECT_EQ(DataOf(Ask(pAnn, "R0101", "bi=0")).Find("p")->text, "40");
    EXPECT_EQ(CodeOf(Ask(Register("Carol"), "R0102")), "100");
    pMarket.Stop();
    EXPECT_EQ(integrityOf(pMarket.DatabaseFile()), "ok");
}

// Differs from the test before in that the server starts with no byte free and no log there. Any
// growth of a file then fails, that of the log's shared memory included, and reads must still be
// answered.
TEST_F(FullDisk, StoppedPlainlyStartsAgainAndAnswersReadsUntilThereIsRoom) {
    // Room for the server to copy its log into the file as it closes, and remove the log.
    pDisk.SetFree(8 << 20);
    pMarket.Stop();
    // Makes sure that the log is really gone; otherwise the start below would find one that
    // already has its room.
    ASSERT_FALSE(std::filesystem::exists(pMarket.DatabaseFile() + "-wal"));
    pDisk.SetFree(0);
    pMarket.Start();
    AskBoards(3);
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0106", "si=1"), "p"), "40");
    EXPECT_EQ(ColumnOf(Ask(pAnn, "R0102"), "i"), "0");
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0105", "si=3")), "100");
    EXPECT_EQ(Ask(pAnn, "R0100", "bi=1&it=3&id=1&p=40&n=3"), R"({"r":"342"})");
    EXPECT_EQ(Fetch("api1/R0001?ov=1&av=2&n=x").body, R"({"r":"342"})");

    // The server is not restarted here: it has to notice by itself that there is room.
    pDisk.SetFree(2 << 20);
    AskBoards(1);
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0106", "si=1"), "p"), "40");
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0105", "si=3")), "100");
    ListStones(pAnn, 1);
    pMarket.Stop();
    EXPECT_EQ(integrityOf(pMarket.DatabaseFile()), "ok");
}

TEST_F(FullDisk, StartsOnTheDatabaseOfAnOlderServerThatLacksAnIndexAndMakesItOnceThereIsRoom) {
    // Opens the database itself, so it may be called only while the server is stopped.
    const auto indexed = [this] {
        Market::Database database(pMarket.DatabaseFile());
        return database.Select("SELECT 1 FROM sqlite_master WHERE name = 'sales_by_time'").Next();
    };
    // Room for the server to close its log and for the script that drops the index.
    pDisk.SetFree(8 << 20);
    pMarket.Stop();
    // As a server before the board's index left it.
    Market::Database(pMarket.DatabaseFile()).RunScript("DROP INDEX sales_by_time");
    pDisk.SetFree(0);
    {
        // Begun before the start, as it is the start that tries to make the index, fails for want
        // of room and must go on regardless.
        LoggedLines log;
        pMarket.Start();
        EXPECT_THAT(log.Text(), testing::HasSubstr("database or disk is full"));
    }
    AskBoards(3);
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0106", "si=1"), "p"), "40");
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0105", "si=3")), "100");
    EXPECT_EQ(Ask(pAnn, "R0100", "bi=1&it=3&id=1&p=40&n=3"), R"({"r":"342"})");

    pDisk.SetFree(2 << 20);
    ListStones(pAnn, 1);
    pMarket.Stop();
    // Room that comes while the server runs does not bring the index; the next start makes it.
    EXPECT_FALSE(indexed());
    pMarket.Start();
    // Both sales are on the board, the one from before the index was dropped and the one listed
    // without it.
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0103"), "id"), "1 1");
    pMarket.Stop();
    EXPECT_TRUE(indexed());
    EXPECT_EQ(integrityOf(pMarket.DatabaseFile()), "ok");
}

using OneServer = MarketTest;

/// Every file in a folder by name, with its size and a hash of its bytes.
std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string bytes = Engine::DurableFile::Read(file.path()).value_or("unreadable");
        // Size and hash instead of the bytes themselves keep the message short when two folders
        // differ.
        files[file.path().filename()] = fmt::format("{} bytes, {:x}", bytes.size(), std::hash<std::string>{}(bytes));
    }
    return files;
}

TEST_F(OneServer, ASecondOnTheSameDatabaseRefusesToStartAndLeavesItAsItWas) {
    // Large enough for its visit to be kept.
    ASSERT_EQ(CodeOf(Ask(pAnn, "R0010", Profile(homeOf(2000)))), "100");
    const std::string visit = Ask(pBob, "R0105", "si=1");
    const auto folder = std::filesystem::path(pMarket.DatabaseFile()).parent_path();
    const auto files = filesIn(folder);
    // The second server has its own folder of keys, so the database is the one thing the two
    // share.
    const TempFolder keys;
    const auto second = [&] {
        const Market::Server server({{}, pMarket.DatabaseFile(), keys.Path(), Market::SystemClock});
    };
    EXPECT_THROW(second(), Market::DatabaseTaken);
    // The refused server must not have changed, added or removed a file, its log and shared memory
    // included.
    EXPECT_EQ(filesIn(folder), files);
    EXPECT_EQ(Ask(pBob, "R0105", "si=1"), visit);
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0010", Profile(homeOf(3)))), "100") << "the first still writes";
}

// A trigger makes every update of a token fail with an error that has nothing to do with room. The
// read has to succeed all the same, and the error must reach the log.
TEST_F(OneServer, AReadIsAnsweredThoughItsTokensUseCannotBeNotedAndAFailureButForRoomIsLogged) {
    pMarket.Stop();
    Market::Database(pMarket.DatabaseFile())
        .RunScript(
            "CREATE TRIGGER worn BEFORE UPDATE ON access_tokens BEGIN SELECT RAISE(ABORT, 'a worn sector'); END");
    pMarket.Start();
    LoggedLines log;
    // Without a new second there might be no use to note, and the trigger would not fire.
    pMarket.AdvanceClock(1);
    EXPECT_EQ(ColumnOf(Ask(pAnn, "R0102"), "i"), "");
    EXPECT_THAT(log.Text(), testing::HasSubstr("a worn sector"));
}

/// Ann has stones in slot 0 and a home; then the database's files may be read but not written.
class ReadOnlyDatabase : public MarketTest {
protected:
    // Everything that needs writing is done first, on the ordinary disk. The options only name the
    // layer: each test has to make a ReadOnlyDisk before it starts the server, and chooses by its
    // argument whether new files may appear in the folder.
    ReadOnlyDatabase() {
        ListStones(pAnn, 0);
        EXPECT_EQ(CodeOf(Ask(pAnn, "R0010", Profile(homeOf(20)))), "100");
        pMarket.Stop();
        pMarket.SetServiceOptions({.fileSystem = ReadOnlyDisk::Name});
    }
};

// Writes are refused with 900 here and not with 342, which stands for want of room.
TEST_F(ReadOnlyDatabase, StartsAndAnswersReadsAndRefusesWritesSayingSoOnce) {
    const ReadOnlyDisk disk(true);
    LoggedLines log;
    pMarket.Start();
    pMarket.AdvanceClock(60);
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0103"), "id"), "1");
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0106", "si=1"), "p"), "40");
    EXPECT_EQ(ColumnOf(Ask(pAnn, "R0102"), "i"), "0");
    EXPECT_EQ(DataOf(Ask(pBob, "R0105", "si=1")).Find("items")->children.size(), 20U);
    EXPECT_EQ(Ask(pAnn, "R0100", "bi=1&it=3&id=1&p=40&n=3"), R"({"r":"900"})");
    EXPECT_EQ(Ask(pBob, "R0107", "id=1&gd=120"), R"({"r":"900"})");
    EXPECT_EQ(Fetch("api1/R0001?ov=1&av=2&n=Carol").body, R"({"r":"900"})");
    EXPECT_EQ(Ask(pAnn, "R0010", Profile(homeOf(3))), R"({"r":"900"})");
    // Stopped before the log is compared, so that anything said while closing counts too. The
    // whole text must be this one line, although four writes were refused.
    pMarket.Stop();
    EXPECT_EQ(log.Text(), fmt::format("market: database: {} cannot be written: reads are answered and every write is "
                                      "refused\n",
                                      pMarket.DatabaseFile()));
}

TEST_F(ReadOnlyDatabase, LeavesNoLogNorSharedMemoryOfItsUserForAServerThatMayWrite) {
    const std::string file = pMarket.DatabaseFile();
    // The constructor's server closed its log, so one found later was made by the reader.
    ASSERT_FALSE(std::filesystem::exists(file + "-wal"));
    {
        const ReadOnlyDisk disk(true);
        pMarket.Start();
        EXPECT_EQ(ColumnOf(Ask(pBob, "R0103"), "id"), "1");
        EXPECT_TRUE(std::filesystem::exists(file + "-wal")) << "made to read";
        // A reader holds the database as firmly as a writer does: a second opener is turned away.
        EXPECT_THROW(Market::Database{file}, Market::DatabaseTaken);
        pMarket.Stop();
    }
    // Another user's files there, which the owner's server could not write, would keep it from starting. No server that
    // writes can have begun on them meanwhile: one is refused while a reader holds the shared memory.
    EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(file + "-shm"));
    // Back to SQLite's own layer, as for a server whose user may write; the listing after the
    // start proves that it can.
    pMarket.SetServiceOptions({});
    pMarket.Start();
    ListStones(pAnn, 1);
}

TEST_F(ReadOnlyDatabase, ThatSQLiteCannotReadSoIsToldThatItCannotBeWritten) {
    // Neither the log nor the shared memory can be made beside it.
    const ReadOnlyDisk disk(false);
    // Caught by hand instead of with EXPECT_THROW, because the message is checked: it has to name
    // the file and the cause.
    try {
        pMarket.Start();
        FAIL() << "started";
    } catch (const Market::DatabaseError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(pMarket.DatabaseFile() + " cannot be written"));
    }
}

// Two threads open each file at the same moment. One must get it and the other must be told
// DatabaseTaken, whether the file is new or not.
TEST(Database, OfTwoOpenedAtOnceOneHoldsItAndTheOtherIsToldItIsTaken) {
    // Several pairs at once, so that openings meet; half of the files were made before, half are new.
    constexpr int Pairs = 8;
    const TempFolder folder;
    const auto file = [&folder](int pair) { return fmt::format("{}/market{}.db", folder.Path(), pair); };
    for (int pair = 0; pair < Pairs; pair += 2)
        Market::Database(file(pair)).RunScript("CREATE TABLE pages (text TEXT)");
    // Both latches count all 16 openings: the first lets them begin together, the second keeps
    // each holder until every opening has had its outcome.
    std::latch started(2 * Pairs), ended(2 * Pairs);
    std::array<std::atomic<int>, Pairs> held{}, taken{};
    std::atomic<int> failed = 0;
    {
        std::vector<std::jthread> openings;
        // Openings 6 and 7, for example, both take pair 3.
        for (int opening = 0; opening < 2 * Pairs; ++opening)
            openings.emplace_back([&, pair = opening / 2] {
                started.arrive_and_wait();
                try {
                    const Market::Database database(file(pair));
                    ++held[pair];
                    // Held until the other has given up.
                    ended.arrive_and_wait();
                    // This thread has already counted itself on the latch and must not do so again
                    // below.
                    return;
                } catch (const Market::DatabaseTaken&) {
                    ++taken[pair];
                } catch (const Market::DatabaseError&) {
                    ++failed;
                }
                // Those that failed count themselves without waiting. If they did not, the holders
                // would wait for ever.
                ended.count_down();
            });
    }
    for (int pair = 0; pair < Pairs; ++pair) {
        EXPECT_EQ(held[pair], 1) << pair;
        EXPECT_EQ(taken[pair], 1) << pair;
    }
    EXPECT_EQ(failed, 0) << "told something other than that it is taken";
}

TEST(Database, ALogThatCannotBeCopiedForALockIsNoWantOfRoom) {
    const TempFolder folder;
    Market::Database database(folder.Path() + "/market.db");
    database.RunScript("CREATE TABLE pages (text TEXT)");
    LoggedLines log;
    // Left open, it keeps its read going, so that the log cannot be copied.
    Market::Rows open = database.Select("PRAGMA user_version");
    // The statement has to be stepped to its row: only then is its read under way and in the way
    // of the copying.
    ASSERT_TRUE(open.Next());
    // Each commit adds at least CheckpointFrames pages of 4096 bytes to the log, enough to make a
    // copy into the file due.
    for (int write = 0; write < 3; ++write) {
        Market::Transaction transaction(database);
        database.Run("INSERT INTO pages VALUES (?)", std::string(Market::Database::CheckpointFrames * 4096, 'x'));
        transaction.Commit();
    }
    EXPECT_THAT(log.Text(), testing::HasSubstr("the log was not copied into the file: database table is locked"));
}

// The form in which the tables hold tokens: 64 lower-case hex digits, two for each byte. It lets a
// test make up an old account whose token it knows.
std::string sha256Of(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

/// The tables as the first servers made them.
constexpr const char* FirstSchema = R"sql(
CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, refresh_hash TEXT NOT NULL UNIQUE,
                    slots INTEGER NOT NULL, portrait INTEGER NOT NULL DEFAULT 0);
CREATE TABLE homes (owner INTEGER PRIMARY KEY REFERENCES users, layout TEXT NOT NULL);
CREATE TABLE access_tokens (hash TEXT PRIMARY KEY, owner INTEGER NOT NULL REFERENCES users, last_used INTEGER NOT NULL);
CREATE TABLE sales (id INTEGER PRIMARY KEY AUTOINCREMENT, seller INTEGER NOT NULL REFERENCES users,
                    slot INTEGER NOT NULL, category INTEGER NOT NULL, model INTEGER NOT NULL, price INTEGER NOT NULL,
                    count INTEGER NOT NULL, listed INTEGER NOT NULL, buyer INTEGER REFERENCES users,
                    UNIQUE (seller, slot));
)sql";

TEST(OlderDatabase, OpensWithItsAccountsAndTheirHomes) {
    TempFolder folder;
    const std::string file = folder.Path() + "/market.db";
    {
        // The braces close this connection before a service opens the same file.
        Market::Database old(file);
        old.RunScript(FirstSchema);
        old.Run("INSERT INTO users (name, refresh_hash, slots) VALUES ('Old', ?, 3)", sha256Of("rt"));
        old.Run("INSERT INTO homes VALUES (1, ?)", homeOf(3));
        // Last used at the very time the clock below shows, so that the token has not lapsed.
        old.Run("INSERT INTO access_tokens VALUES (?, 1, 1700000000)", sha256Of("at"));
    }
    std::int64_t now = 1'700'000'000;
    // Makes a service for each request, so every call opens the database afresh and closes it
    // again.
    const auto ask = [&](std::string_view target) {
        return *Market::Service(file, [&now] { return now; }).Answer(target, "127.0.0.1");
    };
    // Opened twice: the second finds the columns already there.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_THAT(ask("/api1/R0105?ov=1&av=2&at=at&si=1"), testing::HasSubstr(R"("x":"2")"));
        // Lists in slot 0, which the next request empties, so that the second round can list there
        // once more. Nine characters reach just to the end of the code.
        EXPECT_EQ(ask("/api1/R0100?ov=1&av=2&at=at&bi=0&it=3&id=1&p=40&n=3").substr(0, 9), R"({"r":"100)");
        EXPECT_EQ(ask("/api1/R0101?ov=1&av=2&at=at&bi=0").substr(0, 9), R"({"r":"100)");
        EXPECT_EQ(ask("/api1/R0010?ov=1&av=2&at=at&mf=9&fl=2&gd=0&gm=0&avt=1&ld=" + Engine::Url::Escape(homeOf(4)))
                      .substr(0, 9),
                  R"({"r":"100)");
    }
    EXPECT_THAT(ask("/api1/R0003?ov=1&av=2&rt=rt"), testing::HasSubstr(R"("at":)"));
    EXPECT_THAT(ask("/api1/R0001?ov=1&av=2&n=New"), testing::HasSubstr(R"("rt":)"));
}

TEST(OlderDatabase, ItsAccountsWithoutAnAddressTakeAShareOfTheBoardEach) {
    TempFolder folder;
    const std::string file = folder.Path() + "/market.db";
    {
        Market::Database old(file);
        old.RunScript(FirstSchema);
        for (const char* token : {"a", "b"}) {
            // One token serves as both kinds. The row id of the insert just made is the new user's
            // id, which ties the access token to it.
            old.Run("INSERT INTO users (name, refresh_hash, slots) VALUES ('Old', ?, 3)", sha256Of(token));
            old.Run("INSERT INTO access_tokens VALUES (?, last_insert_rowid(), 1700000000)", sha256Of(token));
        }
    }
    Market::Service service(file, [] { return std::int64_t{1'700'000'000}; });
    // Two accounts with three slots each make six sales. They are sent from one address, but the
    // accounts, made before addresses were stored, have none.
    for (const char* token : {"a", "b"})
        for (int slot = 0; slot < 3; ++slot)
            service.Answer(fmt::format("/api1/R0100?ov=1&av=2&at={}&bi={}&it=3&id=1&p=40&n=3", token, slot),
                           "127.0.0.1");
    const std::string registered = *service.Answer("/api1/R0001?ov=1&av=2&n=New", "127.0.0.2");
    // Skips the six characters of the key and its quotes, and takes the 64 of the token.
    const std::string at = registered.substr(registered.find(R"("at":")") + 6, 64);
    EXPECT_THAT(*service.Answer("/api1/R0103?ov=1&av=2&at=" + at, "127.0.0.2"), testing::HasSubstr(R"("boxnum":"6")"))
        << "each counts as an address of its own, not all of them as one";
}

TEST(OlderDatabase, HasItsHomesStoredAsVisitsSendThemOnceOpened) {
    TempFolder folder;
    const std::string file = folder.Path() + "/market.db";
    // The second could not have been made by the game, which it shows only at its last object.
    const std::string refused = homeOf(20).insert(homeOf(20).size() - 2, R"(,{"tp":0,"id":1,"cn":1,"x":1,"y":1})");
    {
        Market::Database old(file);
        old.RunScript(FirstSchema);
        for (const char* rt : {"rt1", "rt2"})
            old.Run("INSERT INTO users (name, refresh_hash, slots) VALUES ('Old', ?, 3)", sha256Of(rt));
        old.Run("INSERT INTO homes VALUES (1, ?), (2, ?)", homeOf(3), refused);
    }
    // Reads the column as it is, past the service, which must not be open at the time.
    const auto stored = [&file] {
        Market::Database database(file);
        std::vector<std::string> layouts;
        for (auto homes = database.Select("SELECT layout FROM homes ORDER BY owner"); homes.Next();)
            layouts.push_back(homes.Text(0));
        return layouts;
    };
    // Makes a service and drops it at once: the opening alone has to do the conversion.
    const auto open = [&file] { Market::Service(file, [] { return std::int64_t{1'700'000'000}; }); };
    open();
    // The home that cannot be converted becomes an empty list, and does not keep the other, or the
    // whole database, from opening.
    const std::vector<std::string> converted{Market::Layout::VisitFormOf(homeOf(3)), "[]"};
    EXPECT_EQ(stored(), converted) << "a visit after a restart would read the layout again";
    // The stored form is not an upload, so converting it a second time would spoil it. An
    // unchanged result shows that the work is done once.
    open();
    EXPECT_EQ(stored(), converted);
}

TEST(OlderDatabase, HasEveryHomeConvertedAtTheFirstOpening) {
    constexpr int Homes = 30;
    const std::string uploaded = homeOf(5'000);
    TestMarket market;
    market.Stop();
    // The market has already made a database with the present tables; the old one takes its place
    // under the same name.
    std::filesystem::remove(market.DatabaseFile());
    {
        Market::Database old(market.DatabaseFile());
        old.RunScript(FirstSchema);
        for (int owner = 1; owner <= Homes; ++owner) {
            old.Run("INSERT INTO users (name, refresh_hash, slots) VALUES ('Old', ?, 3)",
                    sha256Of(std::to_string(owner)));
            old.Run("INSERT INTO homes VALUES (?, ?)", owner, uploaded);
        }
    }
    {
        // The log must stay empty through both the start and the stop, so the conversion may
        // neither fail nor complain.
        LoggedLines log;
        market.Start();
        market.Stop();
        EXPECT_EQ(log.Text(), "");
    }
    Market::Database database(market.DatabaseFile());
    auto version = database.Select("PRAGMA user_version");
    ASSERT_TRUE(version.Next());
    // The version is the database's own mark that its homes are converted.
    EXPECT_EQ(version.Number(0), 1);
    // Counts the homes that equal the expected form exactly, so a single one left as uploaded
    // makes the number fall short.
    auto converted =
        database.Select("SELECT count(*) FROM homes WHERE layout = ?", Market::Layout::VisitFormOf(uploaded));
    ASSERT_TRUE(converted.Next());
    EXPECT_EQ(converted.Number(0), Homes);
}

} // namespace
} // namespace Deepcall::Testing
