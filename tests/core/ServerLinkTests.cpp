/*
 * Plays the game against a scripted server that answers with replies queued beforehand. The tests
 * queue the replies first, then cause the requests by visiting another home or coming home, and
 * wait in real time for the outcome. They look at the map, the messages shown and the requests the
 * server received.
 */
#include "support/GameTest.hpp"

#include "core/Floors.hpp"
#include "creatures/heroes/Hero.hpp"
#include "support/ScriptedServer.hpp"

namespace Deepcall::Testing {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class ServerLinkTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PerGame<ServerEndpoint>() = mServer.Endpoint();
    }

    /// Replies take real time, so each frame is given some.
    bool await(const std::function<bool()>& condition) {
        // The comma expression sleeps for 2 ms before each look at the condition. Without it the
        // frames could use up the 60 seconds of game time before a reply had arrived.
        return WaitUntil([&] { return std::this_thread::sleep_for(2ms), condition(); }, 60);
    }

    static void visit() { Director().JumpOtherWorld(7, "となり", Master::Avatar::Type::HeroWitch); }

    ScriptedServer mServer;
};

TEST_F(ServerLinkTest, AVisitShowsTheOtherHomeUntilTheNextChangeOfMap) {
    mServer.QueueReply(R"({"r":"100","d":{"items":[{"tp":"4","id":"250","cn":"1","x":"55","y":"65"}]}})");
    visit();
    ASSERT_TRUE(await([] { return !Director().isPause(); }));
    EXPECT_EQ(LeaderCell(), glm::ivec2(53, 65));
    EXPECT_TRUE(Shows("となり"));
    EXPECT_TRUE(Scene::Find("Lockdown"));

    JumpTo(Floors::Home, 50, 68);
    EXPECT_FALSE(Director().pIsOtherMap);
    EXPECT_FALSE(Scene::Find("Lockdown"));
}

TEST_F(ServerLinkTest, AFailedVisitSaysWhyAndGoesHome) {
    const std::pair<const char*, const char*> cases[]{{R"({"r":"210"})", "アップデートを行ってください"},
                                                      {R"({"r":"900"})", "移動に失敗しました"},
                                                      {"not JSON", "通信に失敗しました"}};
    // All three failures happen in one game, so each must leave it fit to begin the next visit.
    // The replies are two different refusal codes and a text that cannot be parsed, and each has a
    // message of its own.
    for (const auto& [reply, message] : cases) {
        mServer.QueueReply(reply);
        visit();
        ASSERT_TRUE(await(IsTalking));
        EXPECT_TRUE(WaitUntil([&] { return Shows(message); })) << reply;
        Settle();
        EXPECT_EQ(LeaderCell(), glm::ivec2(54, 63));
        EXPECT_FALSE(Director().pIsOtherMap);
    }
}

TEST_F(ServerLinkTest, TheProfileGoesUpFromHomeAndAnExpiredTokenIsRenewed) {
    EnterFloor(1);
    // With pStar set, blows do no damage, so the leader cannot die during the wait on the floor.
    Leader().pStar = true;
    Data().pRefreshToken = "refresh";
    Data().pAccessToken = "expired";
    Wait(1);
    EXPECT_TRUE(mServer.Received().empty());

    // The replies answer three requests in turn: the one with the old token gets 302, the one with
    // the refresh token gets a new token, and the repeat with that token succeeds. The order of
    // the received texts below confirms this.
    mServer.QueueReply(R"({"r":"302"})");
    mServer.QueueReply(R"({"r":"100","d":{"at":"renewed"}})");
    mServer.QueueReply(R"({"r":"100"})");
    JumpTo(Floors::Home, 50, 68);
    ASSERT_TRUE(await([this] { return mServer.Received().size() == 3; }));
    EXPECT_THAT(mServer.Received(),
                testing::ElementsAre(HasSubstr("expired"), HasSubstr("refresh"), HasSubstr("renewed")));
    // The test makes no Save of its own, so finding the new token after a launch shows that the
    // game stored it.
    Launch();
    EXPECT_EQ(Data().pAccessToken, "renewed");
}

} // namespace
} // namespace Deepcall::Testing
