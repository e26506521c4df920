/*
 * Feeds JSON texts straight to `ParseResponse` of the market requests, with no server in between,
 * and checks what the parsed data then offers. `rowWith` builds one listing and `successWith`
 * wraps fields in a reply with code 100, so a test spells out just the part it varies. `accepts`
 * turns the parser's exception into a yes or no for the replies that must be refused whole. The
 * last test runs randomly changed replies through the same parser and calls what a screen would
 * call on the rows that remain.
 */
#include "core/state/GameItem.hpp"
#include "online/api/APIAdList.hpp"
#include "online/api/APIBuy.hpp"
#include "online/api/APICorrect.hpp"
#include "online/api/APIListOther.hpp"
#include "online/api/APISell.hpp"
#include "support/Mutate.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Deepcall::Testing {
namespace {

// Three pieces at a price of 40, so `Total()` is 120. The tests recognise this good row by that
// number.
constexpr std::string_view Stones = R"("it":"3","id":"1","p":"40","n":"3")";

/// Has the fields of every kind of listing.
std::string rowWith(std::string_view goods, std::string_view portrait = "31") {
    // `fmt` reads doubled braces as literal ones, so `goods` is given without braces and without a
    // trailing comma.
    return fmt::format(R"({{{},"i":"2","sid":"9","ad":"60","bi":"0","si":"7","sn":"Ann","sa":"{}"}})", goods, portrait);
}

std::string successWith(std::string_view fields) {
    return fmt::format(R"({{"r":"100","d":{{{}}}}})", fields);
}

// Parses into a fresh object, so nothing carries over between calls. Just `std::runtime_error`
// counts as a refusal; an exception of another type escapes and fails the calling test.
template <class API>
bool accepts(std::string_view reply) {
    try {
        API().ParseResponse(reply);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

TEST(Reply, NumbersAreReadAsTextAndAFailureLeavesNoOldData) {
    APIList list;
    // The price is 2^53 + 1, which a double cannot hold. Twice that is 18014398509481986, so a
    // parser that went through floating point would miss the expected total.
    list.ParseResponse(R"({"r":100,"new":[],"d":{"boxnum":3,"rows":[{"i":1,"it":3,"id":4,"p":9007199254740993,"n":2,)"
                       R"("ad":0,"bi":5}]}})");
    EXPECT_EQ(list.r, "100");
    EXPECT_EQ(list.d.SlotCount(), 3);
    EXPECT_EQ(list.d.rows.at(0).Total(), 18014398509481986);
    EXPECT_TRUE(list.d.rows.at(0).IsSold());

    // The same `list` is parsed into again, so a slot count or row left from the success above
    // would show up here.
    for (const auto* failure : {R"({"r":"302"})", R"({"r":"302","d":[]})", R"({"r":"302","d":""})"}) {
        list.ParseResponse(failure);
        EXPECT_EQ(list.r, "302");
        EXPECT_TRUE(list.d.boxnum.empty() && list.d.rows.empty());
    }
}

TEST(Reply, AnUnusableListingIsSkippedAndCannotBeBought) {
    // Several rows probe the edges of integer types. 4294967297 is 2^32 + 1 and would turn into
    // the valid id 1 if cut to 32 bits. 4611686018427387904 is 2^62: doubled, it overflows a
    // signed 64-bit total, and with a count of 0 it is refused although the product is 0. 2^31
    // times 2^31 gives 2^62 again from two smaller factors. The last row has no count at all.
    for (const auto* goods : {
             R"("it":"3","id":"76","p":"1","n":"1")",
             R"("it":"3","id":"-1","p":"1","n":"1")",
             R"("it":"10","id":"0","p":"1","n":"1")",
             R"("it":"3","id":"4294967297","p":"1","n":"1")",
             R"("it":"3","id":"1","p":"-1","n":"1")",
             R"("it":"3","id":"1","p":"1","n":"-1")",
             R"("it":"3","id":"1","p":"4611686018427387904","n":"2")",
             R"("it":"3","id":"1","p":"4611686018427387904","n":"0")",
             R"("it":"3","id":"1","p":"1","n":"4611686018427387904")",
             R"("it":"3","id":"1","p":"2147483648","n":"2147483648")",
             R"("it":"3","id":"1","p":"1.5","n":"1")",
             R"("it":"3","id":"1","p":"1")",
         }) {
        SCOPED_TRACE(goods);
        const auto reply = successWith(fmt::format(R"("boxnum":"2","rows":[{},{}])", rowWith(goods), rowWith(Stones)));
        const auto expectOnlyTheStones = [&](auto&& request) {
            request.ParseResponse(reply);
            ASSERT_EQ(request.d.rows.size(), 1u);
            EXPECT_EQ(request.d.rows[0].Total(), 120);
        };
        expectOnlyTheStones(APISell());
        expectOnlyTheStones(APIAdList());
        expectOnlyTheStones(APIListOther());
        // A purchase carries a single item, so there is no other row to fall back on and the whole
        // reply is refused.
        EXPECT_FALSE(accepts<APIBuy>(successWith(R"("item":)" + rowWith(goods))));
    }
}

TEST(Reply, ASuccessWithoutUsableDataIsRejected) {
    for (const auto* fields : {"", R"("boxnum":"-1")", R"("boxnum":"16")", R"("boxnum":"3","rows":{})"})
        EXPECT_FALSE(accepts<APIList>(successWith(fields))) << fields;
    // 2147483648 is 2^31, one more than a 32-bit `int` holds.
    for (const auto* fields : {"", R"("boxnum":"-1")", R"("boxnum":"2147483648")"})
        EXPECT_FALSE(accepts<APIAdList>(successWith(fields))) << fields;
    for (const auto* fields : {R"("n":"1")", R"("p":"-1","n":"-1")", R"("p":"9223372036854775807","n":"2")",
                               R"("p":"4611686018427387904","n":"1")", R"("p":"-1","n":"4611686018427387904")",
                               R"("p":"2147483648","n":"2147483648")"})
        EXPECT_FALSE(accepts<APICorrect>(successWith(fields))) << fields;
    // Goods that come back, and the most gold that a save keeps.
    for (const auto* fields : {R"("p":"-1","n":"3")", R"("p":"4611686018427387903","n":"1")"})
        EXPECT_TRUE(accepts<APICorrect>(successWith(fields))) << fields;
    EXPECT_FALSE(accepts<APIBuy>(R"({"r":"100"})"));
}

TEST(Reply, TheBoardShowsBoxnumLinesAtMostAndKnownPortraitsOnly) {
    const std::string rows = rowWith(Stones) + "," + rowWith(Stones, "130") + "," + rowWith(Stones, "4");
    APIAdList board;
    // Pairs of `boxnum` and expected lines for three rows: the smaller number wins, so 2 gives 2
    // and 5 gives 3. The portrait checks below use the reply parsed last.
    for (const auto& [boxnum, lines] : {std::pair(2, 2), std::pair(5, 3)}) {
        board.ParseResponse(successWith(fmt::format(R"("boxnum":{},"rows":[{}])", boxnum, rows)));
        EXPECT_EQ(board.d.LineCount(), lines);
    }
    using enum Master::Avatar::Type;
    EXPECT_EQ(board.d.rows.at(0).SellerAvatar(), NpcCarpenter);
    EXPECT_EQ(board.d.rows.at(1).SellerAvatar(), HeroFighter);
    EXPECT_EQ(board.d.rows.at(2).SellerAvatar(), HeroFighter);
}

TEST(Reply, WhatSurvivesOfAMutatedReplyIsSafeToShow) {
    const std::string original = successWith(fmt::format(R"("boxnum":"2","rows":[{0},{0}])", rowWith(Stones)));
    // The fixed seed starts the generator's sequence at the same place on each run.
    std::mt19937 random(12);
    int shown = 0;
    for (int round = 0; round < 5000; ++round) {
        const std::string reply = Mutate(original, random);
        if (!accepts<APIAdList>(reply))
            continue;
        SCOPED_TRACE(reply);
        APIAdList board;
        board.ParseResponse(reply);
        // A mutated code can make the reply a well-formed failure, which parses but has nothing to
        // show, hence the test of `r`. `shown` adds up the lines of all rounds, so the final check
        // notices if hardly any reply got this far.
        for (int line = 0; board.r == ResultCode::Success && line < board.d.LineCount(); ++line, ++shown) {
            const auto& row = board.d.rows.at(line);
            ASSERT_NO_THROW((GameItem::GetNameStatic(row.Category(), row.Model()), row.Slot(), row.AdvertSeconds(),
                             row.SellerId()));
            ASSERT_GE(row.Total(), 0);
            ASSERT_NE(Master::Avatar::Names[row.SellerAvatar()], "");
        }
    }
    EXPECT_GT(shown, 100) << "the mutations must leave something to check";
}

} // namespace
} // namespace Deepcall::Testing
