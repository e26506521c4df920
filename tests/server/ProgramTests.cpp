/*
 * Runs the server as a program of its own and checks how it ends when it can't do its work: by its
 * exit status, by what it says, and by the files it leaves. Refused options end with 2, a damaged
 * database with 5, and a log that can't be copied at a stop with 6. The damage and the full disk
 * are brought about from outside, on the database file and through the process's limits.
 */
#include "engine/storage/DurableFile.hpp"
#include "server/MarketTest.hpp"
#include "server/ServerProgram.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace Deepcall::Testing {
namespace {

namespace fs = std::filesystem;
using Program = MarketTest;
using testing::HasSubstr;

TEST(ProgramOptions, RefusesAShareOfNoneAndKeepingNoBackupAndMakesNothing) {
    // Each value lies just outside a range or far beyond it. For --backup-every that is -1, as the
    // tests below start the server with 0.
    for (const auto& [option, value] :
         std::initializer_list<std::pair<std::string, std::string>>{{"--accounts-a-day", "0"},
                                                                    {"--homes-mib", "0"},
                                                                    {"--backups-kept", "0"},
                                                                    {"--backup-every", "-1"},
                                                                    {"--backup-every", "4294967295"}}) {
        const TempFolder folder;
        const auto ended = ServerProgram::RunToEnd({option, value}, folder.Path());
        EXPECT_EQ(ended.status, 2) << option;
        EXPECT_THAT(ended.said, HasSubstr(fmt::format("server: {} takes ", option)));
        // Options must be refused before the database is opened, as opening would create it.
        EXPECT_FALSE(fs::exists(folder.Path() + "/market.db")) << option;
    }
}

/// Overwrites `bytes` of a file at `offset`.
void damage(const std::string& file, std::streamoff offset, std::string_view bytes) {
    // Opened for reading as well as writing, because writing alone would empty the file first.
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(offset);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(Program, RefusesADamagedDatabaseWithALineAndAStatusOfItsOwnAndLeavesItAsItIs) {
    ASSERT_EQ(CodeOf(Ask(pAnn, "R0010", Profile(HomeOf(3000)))), "100");
    pMarket.Stop();
    std::int64_t homes = 0;
    {
        Market::Database database(pMarket.DatabaseFile());
        auto root = database.Select("SELECT rootpage FROM sqlite_master WHERE name = 'homes'");
        ASSERT_TRUE(root.Next());
        // SQLite counts pages from 1, so page n begins at (n - 1) * 4096: a root page of 5 lies at
        // 16384. The block closes the database before its file is read as bytes.
        homes = root.Number(0);
    }
    const std::string whole = *Engine::DurableFile::Read(pMarket.DatabaseFile());
    const auto folder = fs::path(pMarket.DatabaseFile()).parent_path().string();
    for (const auto& [offset, what] : std::initializer_list<std::pair<std::streamoff, std::string>>{
             {(homes - 1) * 4096, "the first page of the homes, written over"}, {0, "a file that is no database"}}) {
        // Each case starts from the undamaged file again. The stream is a temporary, closed at the
        // end of this statement, so the damage is written after the whole file is.
        std::ofstream(pMarket.DatabaseFile(), std::ios::binary) << whole;
        damage(pMarket.DatabaseFile(), offset, std::string(512, '\x7f'));
        const std::string damaged = *Engine::DurableFile::Read(pMarket.DatabaseFile());
        const auto ended = ServerProgram::RunToEnd({"--backup-every", "0"}, folder);
        EXPECT_EQ(ended.status, 5) << what;
        EXPECT_THAT(ended.said, HasSubstr(pMarket.DatabaseFile() + " is damaged")) << what;
        EXPECT_THAT(ended.said, HasSubstr("market.db-wal")) << what;
        // Byte for byte the same: the refusal must not have tried to mend or replace anything.
        EXPECT_EQ(*Engine::DurableFile::Read(pMarket.DatabaseFile()), damaged) << what;
    }
}

TEST_F(Program, TellsAtAPlainStopThatTheLogCouldNotBeCopiedAndKeepsIt) {
    // A file that may grow no further stands for a full disk; the signal would otherwise end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const TempFolder folder;
    // Started after the signal is ignored, since a child process inherits that. A write past the
    // bound then fails with an error that the server can report.
    ServerProgram server({"--backup-every", "0"}, folder.Path());
    const auto ask = [&](std::string_view target) { return FetchFrom(server.Port(), 1, target); };
    const auto upload = [&](int objects) {
        // Every upload comes from a new account, so each one accepted adds a row to the homes
        // instead of replacing one.
        const auto at = DataOf(ask("api1/R0001?ov=1&av=2&n=p")).Find("at")->text;
        return CodeOf(ask(fmt::format("api1/R0010?ov=1&av=2&at={}&{}", at, Profile(HomeOf(objects)))));
    };
    for (int home = 0; home < 3; ++home)
        ASSERT_EQ(upload(5000), "100");
    const std::string file = folder.Path() + "/market.db";
    // The file may not grow, while the log has room within the same bound.
    const rlimit bound{fs::file_size(file), fs::file_size(file)};
    // Set on the running server alone, so this process can still write when it opens the database
    // below.
    ASSERT_EQ(prlimit(server.Pid(), RLIMIT_FSIZE, &bound, nullptr), 0);
    // Starts with the three homes stored before the bound. Later uploads may fail once the log
    // reaches it too; if one of them succeeds, 4 are expected. At least one must, so that the log
    // holds something the database file lacks.
    int answered = 3;
    for (int home = 0; home < 3; ++home)
        answered += upload(5000) == "100";
    ASSERT_GT(answered, 3);

    const auto ended = server.Stop();
    EXPECT_EQ(ended.status, 6);
    EXPECT_THAT(ended.said, HasSubstr(fmt::format("the log {}-wal could not be copied into {}", file, file)));
    EXPECT_THAT(ended.said, HasSubstr("keep it beside market.db"));
    ASSERT_TRUE(fs::exists(file + "-wal"));
    // Opened beside its log, which SQLite reads along with it, so every home that was answered
    // with "100" must be counted.
    Market::Database database(file);
    auto homes = database.Select("SELECT count(*) FROM homes");
    ASSERT_TRUE(homes.Next());
    EXPECT_EQ(homes.Number(0), answered) << "the database is whole with its log";
}

} // namespace
} // namespace Deepcall::Testing
