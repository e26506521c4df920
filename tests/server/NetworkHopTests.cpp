/*
 * Tests a relay between client and server that can hold, release or drop what passes, so that lost
 * and late messages can be told apart. A typical test sets a hold, sends over the hop, waits until
 * the message is held, and only then asks the server directly what it has done. That direct route
 * is what shows whether a request was acted on, whatever the far client was told. Send is for
 * tests that act while a request is held; Through waits for its end.
 */
#include "server/MarketTest.hpp"
#include "support/NetworkHop.hpp"

#include <gmock/gmock.h>

#include <array>

namespace Deepcall::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;
using Hold = NetworkHop::Hold;

/// Long enough that nothing on loopback takes it, short enough that a test may wait it out.
constexpr auto ShortTimeout = std::chrono::milliseconds(300);

/// A second client, which reaches the server over the hop; the fixture's own still goes straight to it.
class Hop : public MarketTest {
protected:
    void Send(std::string_view target, Engine::HttpResponse& response) {
        pFar.Get(
            pHop.Endpoint().address + std::string(target),
            [this](const auto& certificate) { return certificate.fingerprint == pHop.Endpoint().fingerprint; },
            [&response](const auto& arrived) { response = arrived; });
    }

    Engine::HttpResponse Through(std::string_view target) {
        Engine::HttpResponse response;
        Send(target, response);
        pFar.WaitUntilIdle();
        return response;
    }

    /// The slots of Ann's stall that hold goods.
    std::string AnnsSlots() { return ColumnOf(Ask(pAnn, "R0102"), "i"); }

    // The same goods as ListStones lists, but only as parameters, so that a test can send them
    // over the hop and judge the outcome itself.
    static std::string Listing(int slot) { return fmt::format("bi={}&it=3&id=1&p=40&n=3", slot); }

    // Made after the fixture's server, whose endpoint it needs, and before the client that
    // connects to it, so the client also goes first at the end.
    NetworkHop pHop{pMarket.Endpoint()};
    Engine::HttpClient pFar;
};

TEST_F(Hop, PassesRequestsAndRepliesOfManyRecordsUnchanged) {
    std::string layout = R"({"items":[)";
    // 20,000 objects fill the 10,000 cells twice. The layout passes 600,000 bytes, and as a TLS
    // record carries at most 16 KiB, the request needs at least 37 of them.
    for (int i = 0; i < 20'000; ++i)
        layout +=
            fmt::format(R"({}{{"tp":4,"id":{},"cn":1,"x":{},"y":{}}})", i ? "," : "", i % 450, i % 100, i / 100 % 100);
    layout += "]}";
    ASSERT_GT(layout.size(), 600'000u);
    EXPECT_EQ(CodeOf(Through(Target(pAnn, "R0010", Profile(layout))).body), "100");

    const auto far = Through(Target(pBob, "R0105", "si=1"));
    EXPECT_EQ(far.error, "");
    EXPECT_EQ(far.body, Ask(pBob, "R0105", "si=1"));
    const auto listed = Through(Target(pAnn, "R0100", Listing(2)));
    // A listing is answered with the whole stall, so asking for the stall directly must give the
    // same text.
    EXPECT_EQ(listed.body, Ask(pAnn, "R0102"));
    // Only the three calls of Through count; those of Ask go past the hop. With no hold set,
    // nothing may be held either, which a wait of zero checks at once.
    EXPECT_EQ(pHop.Accepted(), 3);
    EXPECT_EQ(pHop.WaitForHeldRequests(1, std::chrono::milliseconds(0)), false);
    EXPECT_TRUE(pHop.WaitForReplies(3));
}

TEST_F(Hop, ARequestHeldPastTheClientsTimeOutIsActedOnOnceReleased) {
    pHop.SetHold(Hold::Requests);
    pFar.SetTimeout(ShortTimeout);
    const auto far = Through(Target(pAnn, "R0100", Listing(1)));
    EXPECT_EQ(far.error, "the request timed out");
    ASSERT_TRUE(pHop.WaitForHeldRequests(1));
    // Asked directly, the server shows an empty stall: the request is still with the hop, though
    // its client has given up.
    EXPECT_EQ(AnnsSlots(), "");

    pHop.Release();
    EXPECT_TRUE(pHop.WaitUntilDelivered());
    // Delivery alone doesn't show that the server has acted. Its reply does, so the stall is
    // looked at only after that.
    ASSERT_TRUE(pHop.WaitForReplies(1));
    EXPECT_EQ(AnnsSlots(), "1");
}

TEST_F(Hop, AHeldRequestThatIsReleasedInTimeIsAnswered) {
    pHop.SetHold(Hold::Requests);
    Engine::HttpResponse registered;
    // Through would wait here for a reply that can't come before the release. Cid becomes user 3,
    // after Ann and Bob.
    Send("api1/R0001?ov=1&av=2&n=Cid", registered);
    ASSERT_TRUE(pHop.WaitForHeldRequests(1));
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0105", "si=3")), "900") << "no user 3 yet";

    pHop.Release();
    pFar.WaitUntilIdle();
    EXPECT_EQ(registered.error, "");
    EXPECT_EQ(CodeOf(registered.body), "100");
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0105", "si=3")), "100");
}

TEST_F(Hop, AHeldReplyNeverReachesTheClientWhileTheServerHasActed) {
    pHop.SetHold(Hold::Replies);
    pFar.SetTimeout(ShortTimeout);
    Engine::HttpResponse far;
    Send(Target(pAnn, "R0100", Listing(0)), far);
    // Once a reply is held the server has surely acted, so the next check needs no further wait.
    ASSERT_TRUE(pHop.WaitForHeldReplies(1));
    EXPECT_EQ(AnnsSlots(), "0");
    pFar.WaitUntilIdle();
    EXPECT_EQ(far.error, "the request timed out");

    pHop.Release();
    EXPECT_TRUE(pHop.WaitUntilDelivered());
    EXPECT_EQ(CodeOf(Through(Target(pAnn, "R0102")).body), "100") << "the hop goes on";
}

TEST_F(Hop, HeldRepliesOfSeveralConnectionsAllArriveOnRelease) {
    pHop.SetHold(Hold::Replies);
    std::array<Engine::HttpResponse, 3> replies;
    for (int slot = 0; slot < 3; ++slot)
        Send(Target(pAnn, "R0100", Listing(slot)), replies[slot]);
    // All three replies must be held before the release, or one might pass without having been
    // tested.
    ASSERT_TRUE(pHop.WaitForHeldReplies(3));
    EXPECT_EQ(AnnsSlots(), "0 1 2");
    EXPECT_TRUE(replies[0].body.empty());

    pHop.Release();
    pFar.WaitUntilIdle();
    for (const auto& reply : replies)
        EXPECT_EQ(CodeOf(reply.body), "100") << reply.error;
    EXPECT_EQ(pHop.Accepted(), 3);
}

TEST_F(Hop, ADroppedRequestIsNeverActedOnAndItsClientLearnsAtOnce) {
    pHop.SetHold(Hold::Requests);
    Engine::HttpResponse dropped;
    Send(Target(pAnn, "R0100", Listing(0)), dropped);
    ASSERT_TRUE(pHop.WaitForHeldRequests(1));

    pHop.Drop();
    pFar.WaitUntilIdle();
    EXPECT_NE(dropped.error, "");
    // Any error but a time-out will do: the client must learn from the end of its connection, not
    // from its own clock.
    EXPECT_NE(dropped.error, "the request timed out");
    EXPECT_EQ(CodeOf(Through(Target(pAnn, "R0100", Listing(1))).body), "100") << "holds nothing more";
    EXPECT_EQ(AnnsSlots(), "1");
    // The one reply so far is that of slot 1. A second would mean that the dropped request had
    // reached the server after all.
    EXPECT_EQ(pHop.WaitForReplies(2, std::chrono::milliseconds(0)), false);
}

TEST_F(Hop, ADroppedReplyLeavesTheServerActedOnAndTheClientWithout) {
    pHop.SetHold(Hold::Replies);
    Engine::HttpResponse dropped;
    Send(Target(pAnn, "R0100", Listing(2)), dropped);
    ASSERT_TRUE(pHop.WaitForHeldReplies(1));

    pHop.Drop();
    pFar.WaitUntilIdle();
    EXPECT_THAT(dropped.error, Not(HasSubstr("timed out")));
    EXPECT_EQ(dropped.body, "");
    // The client got neither a reply nor a body, yet the goods are listed: from its side this
    // looks the same as a dropped request.
    EXPECT_EQ(AnnsSlots(), "2");
}

TEST_F(Hop, ReachesTheServerAgainAfterItsRestartAndEndsAConnectionThatFindsItGone) {
    pMarket.Stop();
    // Bounds the wait, so that a connection left open by the hop fails the check below as a
    // time-out instead of stalling the test.
    pFar.SetTimeout(std::chrono::seconds(10));
    const auto gone = Through(Target(pAnn, "R0102"));
    EXPECT_NE(gone.error, "");
    EXPECT_NE(gone.error, "the request timed out");

    pMarket.Start();
    EXPECT_EQ(CodeOf(Through(Target(pAnn, "R0102")).body), "100");
    // The connection that found no server was accepted too, and counts.
    EXPECT_EQ(pHop.Accepted(), 2);
}

} // namespace
} // namespace Deepcall::Testing
