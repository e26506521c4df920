/*
 * Checks accounts, tokens, homes and the server's identity against a running market. The `Account`
 * tests use the fixture's players Ann and Bob and its adjustable clock; a player is known to the
 * server by the access token, and a new one is fetched with the refresh token. The `Identity`
 * tests need no players, and work in temporary folders on the key files and on the order in which
 * a server starts up.
 */
#include "engine/base/Required.hpp"
#include "engine/storage/DurableFile.hpp"
#include "server/MarketTest.hpp"

#include <gmock/gmock.h>

namespace Deepcall::Testing {
namespace {

using Account = MarketTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(Account, AnyNameComesBackAsItWasSent) {
    // Ids count up, so the first name registered here belongs to id 3. The names include an empty
    // one, SQL and JSON quotes, and the separators of a query string.
    int id = 2;
    for (const std::string name : {"Ann", "", "勇者 の+店", "'); DROP TABLE users;--", "\"\\\n&n=%"}) {
        Register(name);
        EXPECT_EQ(DataOf(Ask(pBob, "R0106", fmt::format("si={}", ++id))).Find("sn")->text, name);
    }
}

TEST_F(Account, AnAccessTokenLastsADayFromItsLastUseAndARefreshTokenForEver) {
    const auto refresh = [this] {
        return Player{DataOf(Fetch("api1/R0003?ov=1&av=2&rt=" + pAnn.rt).body).Find("at")->text};
    };
    ListStones(pAnn, 1);
    const Player refreshed = refresh();
    // Ann's token is used again after `Day - 1` each time, which renews it. The refreshed token
    // lies idle for `2 * Day - 2` in all and is refused. A gap of exactly `Day`, as in the step
    // after the loop, is already too long.
    for (int day = 0; day < 2; ++day) {
        pMarket.AdvanceClock(Day - 1);
        EXPECT_EQ(CodeOf(Ask(pAnn, "R0102")), "100");
    }
    EXPECT_EQ(CodeOf(Ask(refreshed, "R0102")), "302");
    pMarket.AdvanceClock(Day);
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0102")), "302");

    pMarket.AdvanceClock(10'000 * Day);
    EXPECT_EQ(ColumnOf(Ask(refresh(), "R0102"), "i"), "1");
}

TEST_F(Account, TheDatabaseHoldsNoToken) {
    pMarket.Stop();
    const std::string stored = Engine::Required(Engine::DurableFile::Read(pMarket.DatabaseFile()));
    // Proves that the file holds the account at all; without it, the two checks for absence would
    // also pass on an empty file.
    ASSERT_THAT(stored, HasSubstr("Ann"));
    EXPECT_THAT(stored, Not(HasSubstr(pAnn.at)));
    EXPECT_THAT(stored, Not(HasSubstr(pAnn.rt)));
}

TEST_F(Account, AVisitorSeesTheLastUploadedHomeWithEveryValueAsText) {
    // A player who has not uploaded a home yet has an empty one, not an error.
    EXPECT_EQ(Ask(pBob, "R0105", "si=1"), Success(R"({"items":[]})"));
    // This home is replaced as a whole by the next upload, so none of it may appear in the answer.
    Ask(pAnn, "R0010", Profile(R"({"items":[{"tp":4,"id":1,"cn":1,"x":1,"y":1}]})"));
    Ask(pAnn, "R0010",
        Profile(R"({"items":[{"tp":4,"id":251,"cn":1,"x":12,"y":30},{"tp":5,"id":2,"cn":1,"x":3,"y":4,"lv":5,"blv":6,)"
                R"("sn":2,"so":[],"pk":[3,5],"pv":[10,9007199254740993]}]})"));
    EXPECT_EQ(Ask(pBob, "R0105", "si=1"),
              Success(R"({"items":[{"tp":"4","id":"251","cn":"1","x":"12","y":"30"},{"tp":"5","id":"2","cn":"1",)"
                      R"("x":"3","y":"4","lv":"5","blv":"6","sn":"2","so":[],"pk":["3","5"],)"
                      R"("pv":["10","9007199254740993"]}]})"));
}

TEST(Identity, IsMadeOnceAndForTheUserAlone) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const std::string keys = folder.Path() + "/new/keys";
    // The folder `new` does not exist yet, so this call has to make it along with the key.
    const auto made = Market::Identity::LoadOrCreate(keys);
    EXPECT_THAT(made.fingerprint, testing::MatchesRegex("[0-9A-F]{40}"));
    EXPECT_EQ(fs::status(made.file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Market::Identity::LoadOrCreate(keys).fingerprint, made.fingerprint);

    fs::resize_file(made.file, 10);
    EXPECT_THROW(Market::Identity::LoadOrCreate(keys), std::runtime_error) << "a new key would lock out every game";
}

TEST(Identity, ASecondServerOnATakenPortMakesNoDatabase) {
    const TempFolder folder;
    const TestMarket first;
    const std::string second = folder.Path() + "/second/market.db";
    const auto start = [&] {
        // The port is taken by `first`, and the constructor must find that out before it creates
        // the database file.
        const Market::Server server({{.port = first.Port()}, second, folder.Path() + "/keys", Market::SystemClock});
    };
    EXPECT_THROW(start(), Market::PortTaken);
    EXPECT_FALSE(std::filesystem::exists(second));
}

} // namespace
} // namespace Deepcall::Testing
