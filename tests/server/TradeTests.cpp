/*
 * Plays a market of player stalls through its request interface and compares the replies, either
 * whole, by result code or by a single column. Goods go into a numbered slot of the seller's
 * stall, buyers find them on a shared board or in the stall and pay by sale id, and the seller
 * then empties the slot for money or unsold goods. User and sale ids count up from 1 in order of
 * creation, so the order of registrations and listings decides the ids expected here.
 */
#include "server/MarketTest.hpp"

#include <algorithm>
#include <array>

namespace Deepcall::Testing {
namespace {

using Trade = MarketTest;

TEST_F(Trade, ASaleGoesFromListingToCollectionAcrossARestart) {
    // A stall has three slots before its owner has saved a profile.
    EXPECT_EQ(Ask(pAnn, "R0102"), Success(R"({"boxnum":"3","rows":[]})"));
    Ask(pAnn, "R0010", Profile(R"({"items":[]})", 31));
    Ask(pBob, "R0010", Profile(R"({"items":[]})", 2));
    EXPECT_EQ(Ask(pAnn, "R0100", "bi=2&it=3&id=75&p=999999&n=10"),
              Success(R"({"boxnum":"3","rows":[{"i":"2","it":"3","id":"75","p":"999999","n":"10","bi":"0","bn":"",)"
                      R"("ad":"3600"}]})"));
    EXPECT_EQ(Ask(pBob, "R0106", "si=1"),
              Success(R"({"si":"1","sn":"Ann","rows":[{"sid":"1","it":"3","id":"75","p":"999999","n":"10","bi":"0",)"
                      R"("bn":""}]})"));
    // The sum offered is the price of the whole lot: 999999 * 10 = 9999990.
    EXPECT_EQ(Ask(pBob, "R0107", "id=1&gd=9999990"),
              Success(R"({"item":{"sid":"1","it":"3","id":"75","p":"999999","n":"10","bi":"2","bn":"Bob","si":"1",)"
                      R"("sn":"Ann"}})"));

    pMarket.Stop();
    pMarket.AdvanceClock(100);
    pMarket.Start();

    // The advert runs on while the server is down: 3600 - 100 = 3500 seconds are left.
    EXPECT_EQ(Ask(pBob, "R0103"),
              Success(R"({"boxnum":"1","rows":[{"i":"2","it":"3","id":"75","p":"999999","n":"10","bi":"2","bn":"Bob",)"
                      R"("ad":"3500","ba":"2","si":"1","sn":"Ann","sa":"31"}]})"));
    EXPECT_EQ(Ask(pAnn, "R0101", "bi=2"), Success(R"({"p":"999999","n":"10"})"));
    EXPECT_EQ(Ask(pAnn, "R0102"), Success(R"({"boxnum":"3","rows":[]})"));
}

TEST_F(Trade, UnsoldGoodsComeBackAndTheirSaleIdIsNeverUsedAgain) {
    ListStones(pAnn, 0);
    // A price of -1 marks goods that come back unsold; a sold lot returns its real price.
    EXPECT_EQ(Ask(pAnn, "R0101", "bi=0"), Success(R"({"p":"-1","n":"3"})"));
    ListStones(pAnn, 0);
    // The same slot holds goods again, but the old id must not buy them.
    EXPECT_EQ(CodeOf(Ask(pBob, "R0107", "id=1&gd=120")), "320");
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0106", "si=1"), "sid"), "2");
}

TEST_F(Trade, APurchaseIsRefusedForTheFirstReasonThatHolds) {
    ListStones(pAnn, 0);
    // Offering 0 is also too little, so this shows that ownership is checked before the sum.
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0107", "id=1&gd=0")), "900");
    EXPECT_EQ(CodeOf(Ask(pBob, "R0107", "id=1&gd=119")), "322");
    EXPECT_EQ(CodeOf(Ask(pBob, "R0107", "id=1&gd=120")), "100");
    // Being sold already outranks the short sum, and in the next line ownership outranks both.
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
    // Stops the test here, since without a winner the search below would yield the meaningless id
    // 3 + 16 = 19.
    ASSERT_EQ(std::ranges::count(replies, "100", code), 1);
    EXPECT_EQ(std::ranges::count(replies, "321", code), 15);
    // Ann and Bob are users 1 and 2, so buyers[0] is user 3 and, say, buyers[4] is user 7.
    const auto winnerId = 3 + (std::ranges::find(replies, "100", code) - replies.begin());
    EXPECT_EQ(ColumnOf(Ask(pAnn, "R0102"), "bi"), std::to_string(winnerId));
}

TEST_F(Trade, AnAdvertEndsAfterAnHourButTheGoodsStayOnSale) {
    ListStones(pAnn, 0);
    pMarket.AdvanceClock(Hour - 1);
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0103"), "ad"), "1");
    pMarket.AdvanceClock(1);
    EXPECT_EQ(Ask(pBob, "R0103"), Success(R"({"boxnum":"0","rows":[]})"));
    // Long past its end, the advert's remaining time stays at 0 and does not turn negative.
    pMarket.AdvanceClock(Hour);
    EXPECT_EQ(ColumnOf(Ask(pAnn, "R0102"), "ad"), "0");
    EXPECT_EQ(CodeOf(Ask(pBob, "R0107", "id=1&gd=120")), "100");
}

TEST_F(Trade, StallsGrowToFifteenSlotsAndTheBoardShowsTheNewestThirtyOfOthers) {
    for (const Player& seller : {pAnn, pBob}) {
        for (int slots = 3; slots < 15; ++slots)
            EXPECT_EQ(CodeOf(Ask(seller, "R0011")), "100");
        // Twelve extensions lead from 3 slots to 15; the thirteenth is refused.
        EXPECT_EQ(CodeOf(Ask(seller, "R0011")), "900");
        for (int slot = 0; slot < 15; ++slot)
            ListStones(seller, slot);
    }
    // Users 3 to 12, each from an address of its own, list three lots each, no more than one address shows.
    std::vector<Player> sellers;
    for (int user = 3; user <= 12; ++user) {
        sellers.push_back(RegisterFrom("p", user));
        for (int slot = 0; slot < 3; ++slot)
            ListStones(sellers.back(), slot);
    }

    const std::string board = Ask(Register("Di"), "R0103");
    // Ten sellers with three lots each fill all 30 rows, pushing out the older lots of Ann and
    // Bob.
    EXPECT_EQ(ColumnOf(board, "si"), "12 12 12 11 11 11 10 10 10 9 9 9 8 8 8 7 7 7 6 6 6 5 5 5 4 4 4 3 3 3");
    EXPECT_EQ(ColumnOf(board, "i"), "2 1 0 2 1 0 2 1 0 2 1 0 2 1 0 2 1 0 2 1 0 2 1 0 2 1 0 2 1 0");
    // The viewer's own three lots are left out, which frees three rows for the next newest, Bob's
    // slots 14 to 12.
    const std::string own = Ask(sellers.back(), "R0103");
    EXPECT_EQ(ColumnOf(own, "si"), "11 11 11 10 10 10 9 9 9 8 8 8 7 7 7 6 6 6 5 5 5 4 4 4 3 3 3 2 2 2");
    EXPECT_EQ(ColumnOf(own, "i"), "2 1 0 2 1 0 2 1 0 2 1 0 2 1 0 2 1 0 2 1 0 2 1 0 2 1 0 14 13 12");
}

TEST_F(Trade, BesideManyFreshAdvertsOfOneAddressAnothersAdvertStaysOnTheBoard) {
    // Cy lists first, so by age alone the 30 later lots would push this one off the board.
    ListStones(RegisterFrom("Cy", 2), 0);
    // Then Ann and Bob, of one address, list more lots than the board has rows.
    for (const Player& seller : {pAnn, pBob}) {
        for (int slots = 3; slots < 15; ++slots)
            Ask(seller, "R0011");
        for (int slot = 0; slot < 15; ++slot)
            ListStones(seller, slot);
    }

    const std::string board = Ask(RegisterFrom("Di", 3), "R0103");
    EXPECT_EQ(ColumnOf(board, "si"), "2 2 2 3") << "the newest few of Ann's and Bob's address, and Cy's";
    EXPECT_EQ(ColumnOf(board, "i"), "14 13 12 0");
    // Were Bob's lots counted before being left out, they would use up the address's three rows
    // and hide Ann's.
    EXPECT_EQ(ColumnOf(Ask(pBob, "R0103"), "si"), "1 1 1 3") << "Bob's own take none of his address's rows";
}

} // namespace
} // namespace Deepcall::Testing
