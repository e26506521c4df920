#include "server/MarketTest.hpp"

#include <algorithm>
#include <array>

namespace Deepcall::Testing {
namespace {

using Trade = MarketTest;

TEST_F(Trade, ASaleGoesFromListingToCollectionAcrossARestart) {
    EXPECT_EQ(Ask(pAnn, "R0102"), Success(R"({"boxnum":"3","rows":[]})"));
    Ask(pAnn, "R0010", Profile(R"({"items":[]})", 31));
    Ask(pBob, "R0010", Profile(R"({"items":[]})", 2));
    EXPECT_EQ(Ask(pAnn, "R0100", "bi=2&it=3&id=75&p=999999&n=10"),
              Success(R"({"boxnum":"3","rows":[{"i":"2","it":"3","id":"75","p":"999999","n":"10","bi":"0","bn":"",)"
                      R"("ad":"3600"}]})"));
    EXPECT_EQ(Ask(pBob, "R0106", "si=1"),
              Success(R"({"si":"1","sn":"Ann","rows":[{"sid":"1","it":"3","id":"75","p":"999999","n":"10","bi":"0",)"
                      R"("bn":""}]})"));
    EXPECT_EQ(Ask(pBob, "R0107", "id=1&gd=9999990"),
              Success(R"({"item":{"sid":"1","it":"3","id":"75","p":"999999","n":"10","bi":"2","bn":"Bob","si":"1",)"
                      R"("sn":"Ann"}})"));

    pMarket.Stop();
    pMarket.AdvanceClock(100);
    pMarket.Start();

    EXPECT_EQ(Ask(pBob, "R0103"),
              Success(R"({"boxnum":"1","rows":[{"i":"2","it":"3","id":"75","p":"999999","n":"10","bi":"2","bn":"Bob",)"
                      R"("ad":"3500","ba":"2","si":"1","sn":"Ann","sa":"31"}]})"));
    EXPECT_EQ(Ask(pAnn, "R0101", "bi=2"), Success(R"({"p":"999999","n":"10"})"));
    EXPECT_EQ(Ask(pAnn, "R0102"), Success(R"({"boxnum":"3","rows":[]})"));
}

TEST_F(Trade, UnsoldGoodsComeBackAndTheirSaleIdIsNeverUsedAgain) {
    ListStones(pAnn, 0);
    EXPECT_EQ(Ask(pAnn, "R0101", "bi=0"), Success(R"({"p":"-1","n":"3"})"));
    ListStones(pAnn, 0);
    EXPECT_EQ(CodeOf(Ask(pBob, "R0107", "id=1&gd=120")), "320");
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0106", "si=1"), "sid"), "2");
}

TEST_F(Trade, APurchaseIsRefusedForTheFirstReasonThatHolds) {
    ListStones(pAnn, 0);
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0107", "id=1&gd=0")), "900");
    EXPECT_EQ(CodeOf(Ask(pBob, "R0107", "id=1&gd=119")), "322");
    EXPECT_EQ(CodeOf(Ask(pBob, "R0107", "id=1&gd=120")), "100");
    EXPECT_EQ(CodeOf(Ask(pBob, "R0107", "id=1&gd=0")), "321");
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0107", "id=1&gd=0")), "900");
}

TEST_F(Trade, OfSixteenSimultaneousBuyersExactlyOneWins) {
    ListStones(pAnn, 0);
    std::array<Player, 16> buyers;
    std::ranges::generate(buyers, [this] { return Register("buyer"); });

    std::array<Engine::HttpResponse, buyers.size()> replies;
    for (std::size_t i = 0; i < buyers.size(); ++i)
        Start(Target(buyers[i], "R0107", "id=1&gd=120"), replies[i]);
    pClient.WaitUntilIdle();

    const auto code = [](const auto& reply) { return CodeOf(reply.body); };
    ASSERT_EQ(std::ranges::count(replies, "100", code), 1);
    EXPECT_EQ(std::ranges::count(replies, "321", code), 15);
    const auto winnerId = 3 + (std::ranges::find(replies, "100", code) - replies.begin());
    EXPECT_EQ(ColumnOf(Ask(pAnn, "R0102"), "bi"), std::to_string(winnerId));
}

TEST_F(Trade, AnAdvertEndsAfterAnHourButTheGoodsStayOnSale) {
    ListStones(pAnn, 0);
    pMarket.AdvanceClock(Hour - 1);
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0103"), "ad"), "1");
    pMarket.AdvanceClock(1);
    EXPECT_EQ(Ask(pBob, "R0103"), Success(R"({"boxnum":"0","rows":[]})"));
    pMarket.AdvanceClock(Hour);
    EXPECT_EQ(ColumnOf(Ask(pAnn, "R0102"), "ad"), "0");
    EXPECT_EQ(CodeOf(Ask(pBob, "R0107", "id=1&gd=120")), "100");
}

TEST_F(Trade, StallsGrowToFifteenSlotsAndTheBoardShowsTheNewestThirtyOfOthers) {
    for (const Player& seller : {pAnn, pBob}) {
        for (int slots = 3; slots < 15; ++slots)
            EXPECT_EQ(CodeOf(Ask(seller, "R0011")), "100");
        EXPECT_EQ(CodeOf(Ask(seller, "R0011")), "900");
        for (int slot = 0; slot < 15; ++slot)
            ListStones(seller, slot);
    }
    ListStones(Register("Cy"), 2);

    EXPECT_EQ(ColumnOf(Ask(Register("Di"), "R0103"), "i"),
              "2 14 13 12 11 10 9 8 7 6 5 4 3 2 1 0 14 13 12 11 10 9 8 7 6 5 4 3 2 1");
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0103"), "si"), "3 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1");
}

} // namespace
} // namespace Deepcall::Testing
