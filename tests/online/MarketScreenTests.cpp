/*
 * Plays the market as a player does, by pressing buttons and reading messages, and checks purse,
 * bags and save afterwards. `RealMarket` tests trade with a market server that keeps stalls
 * between games, while `ScriptedMarket` tests choose each reply themselves and so can send errors,
 * absurd figures or nothing. Both follow one path: a trade takes its goods or price at the press,
 * keeps a hold in the save, and is settled by the reply or, when that is lost, by asking for the
 * stall again later. Restarts do not save first, so whatever survives one was saved by the trade
 * itself. A restarted game has its own endpoint and client, so tests that go on trading set the
 * endpoint and time-out again.
 */
#include "core/Floors.hpp"
#include "core/state/SaveBounds.hpp"
#include "engine/net/HttpClient.hpp"
#include "masterdata/SW.hpp"
#include "online/AdController.hpp"
#include "online/MarketFixtures.hpp"
#include "online/screens/CanvasAdBoard.hpp"
#include "online/screens/CanvasSeller.hpp"
#include "online/screens/CanvasSettingPrice.hpp"
#include "online/screens/CanvasShopkeeper.hpp"
#include "support/LayoutCheck.hpp"
#include "support/ScriptedServer.hpp"
#include "ui/dialogs/CanvasItemSelector.hpp"
#include "ui/quests/CanvasQuestBoardMenu.hpp"

#include <fmt/format.h>

namespace Deepcall::Testing {
namespace {

using namespace std::chrono_literals;
using namespace MarketMessage;

// An own stall with three slots and nothing on sale. `Queue` takes `std::string`, hence the
// conversions where this is used.
constexpr std::string_view EmptyStall = R"({"r":"100","d":{"boxnum":"3","rows":[]}})";

TEST_F(RealMarket, OnePlayerListsAnotherVisitsAndBuysAndTheFirstCollects) {
    // Kept as a copy, since `PlayAs` switches the game to another folder and the seller returns
    // here later.
    const std::string seller = DataFolder();
    GameItem::CreateWithAddonNoStack(Master::Addon::Type::WoodenChest, 1, Data().GetHouseFloorContainer())
        ->pLocation = {44, 64, 0};
    Open(Stall());
    // Three of the five at 12 each make the total of 36. The fee of 3 in the final sum fits a
    // tenth of the total, rounded down.
    List(Give(Resource::Iron, 5), 12, 3);
    Answer();
    EXPECT_TRUE(Shows("Total: 36G"));
    Press("Close");
    Answer();

    const TempFolder buyer;
    PlayAs(buyer.Path());
    SW::Set(SW::Index::TransmageStatus, SW::Transmage::Appeared);
    Open(*Director().pCanvasAdBoard);
    // The first try has no return stone and must be refused before the trip; the second, with one,
    // goes through.
    Press("訪ねる");
    EXPECT_THAT(ReadMessages(), HasSubstr("戻ってくる手段がない"));
    Data().pHasReturnStone = true;
    Press("訪ねる");
    Wait(1);
    Answer();
    Settle();
    EXPECT_TRUE(Director().pIsOtherMap);
    EXPECT_TRUE(Scene::Find("Lockdown"));
    Open(*Director().pCanvasSeller);
    Trade("購入");
    EXPECT_THAT(ReadMessages(), HasSubstr("バッグにしまった"));
    EXPECT_TRUE(Shows("売り切れ"));
    EXPECT_FALSE(FindControl("購入"));

    // Starting again from the folder without saving shows that the purchase had already written
    // both the iron and the payment of 36.
    PlayAs(buyer.Path());
    EXPECT_EQ(CountOf(Resource::Iron), 3);
    EXPECT_EQ(Data().pGold, 100 - 36);

    // The sold listing has to outlast a restart of the server and two days on its clock before the
    // seller collects.
    pMarket.Stop();
    pMarket.Start();
    pMarket.AdvanceClock(2 * 24 * 3600);
    PlayAs(seller);
    Open(Stall());
    Trade("回収");
    EXPECT_FALSE(FindControl("回収"));
    PlayAs(seller);
    EXPECT_EQ(CountOf(Resource::Iron), 2);
    // The seller ends with 133: the starting 100, less the fee of 3, plus 36 from the sale. The
    // two irons that were never listed stay in the bag.
    EXPECT_EQ(Data().pGold, 100 - 3 + 36);
}

TEST_F(RealMarket, UnsoldGoodsComeBackOnlyWhenAllOfThemFit) {
    Open(Stall());
    List(Give(Resource::Iron, 2), 1, 2);
    Answer();
    // The listing must have emptied the bag, so that the bags filled next hold no iron and the
    // later count is of returned goods alone.
    EXPECT_TRUE(Bag()->GetItems().empty());
    FillBags();
    Trade("回収");
    EXPECT_THAT(ReadMessages(), HasSubstr(NoRoom));

    // Freeing one place is enough, as the two irons come back as one stack. The total of 2 still
    // cost a fee of 1, hence 99.
    Data().RemoveItem(Bag()->GetItems().back());
    Trade("回収");
    EXPECT_EQ(CountOf(Resource::Iron), 2);
    EXPECT_EQ(Data().pGold, 99) << "the fee is never returned";
    Press("Close");
}

TEST_F(RealMarket, ASlotCostsGemsAndRefusedListingsCostNothing) {
    Open(Stall());
    // The first extra slot costs 100 and the second 200. From 299 the first leaves 199, one short
    // of the second, so the second press changes nothing and the list ends at four entries.
    Data().pGems = 299;
    Trade("AddSlot");
    EXPECT_THAT(ReadMessages(), HasSubstr("販売枠が一つ増えました"));
    Trade("AddSlot");
    EXPECT_EQ(Data().pGems, 199);
    EXPECT_EQ(Stall().pList->Entries<ShopItemLine>().size(), 4);

    List(Give(Resource::EverTranstone), 1, 1);
    EXPECT_THAT(ReadMessages(), HasSubstr("このアイテムは出品できません"));
    // Even the cheapest listing has a fee, so an empty purse cannot list. Both refusals are read
    // without waiting for a reply, and the iron stays in the bag.
    Data().pGold = 0;
    List(Give(Resource::Iron), 1, 1);
    EXPECT_THAT(ReadMessages(), HasSubstr("手数料が不足しています"));
    EXPECT_EQ(CountOf(Resource::Iron), 1);
}

TEST_F(RealMarket, ALockedStackIsRefusedAndAListingTakesTheStackThatWasChosen) {
    const GameItemPtr locked = Give(Resource::Iron, 5);
    locked->pLock = true;
    // Two stacks of the same resource, so that taking goods by kind instead of by stack would
    // show: the chosen one must vanish while the locked one keeps its five.
    const GameItemPtr chosen = Give(Resource::Iron, 3);
    Open(Stall());
    List(locked, 1, 1);
    EXPECT_THAT(ReadMessages(), HasSubstr("ロックしているアイテムは売れません"));
    EXPECT_EQ(Data().pGold, 100);
    EXPECT_EQ(locked->pStack, 5);

    List(chosen, 1, 3);
    Answer();
    EXPECT_TRUE(Shows("Total: 3G"));
    EXPECT_FALSE(Data().GetItem(chosen->id));
    EXPECT_EQ(locked->pStack, 5);
    EXPECT_EQ(CountOf(Resource::Iron), 5);
    Press("Close");
}

TEST_F(RealMarket, AListingTakesItsGoodsAndWholeFeeAtThePressWhateverIsDoneMeanwhile) {
    const GameItemPtr chest =
        GameItem::CreateWithAddonNoStack(Master::Addon::Type::WoodenChest, 1, Data().GetHouseFloorContainer());
    const GameContainerPtr inside = Data().GetItemContainer(chest->id);
    Data().pGold = 10;
    Open(Stall());
    HoldReplies(true);
    // Five at 20 make 100, whose fee of 10 is exactly the purse.
    List(Give(Resource::Iron, 5), 20, 5);
    Press("Close");
    EXPECT_EQ(CountOf(Resource::Iron), 0);
    EXPECT_EQ(Data().pGold, 0) << "a fee of 10 is paid whole";
    // As the chest screen would, and as a purchase elsewhere would.
    for (const GameItemPtr& item : Bag()->GetItems())
        Data().MoveItem(item, inside);
    // Likewise finds nothing to spend; the `min` keeps the purse from going below zero.
    Data().pGold -= std::min<std::int64_t>(Data().pGold, 10);

    HoldReplies(false);
    Answer();
    EXPECT_TRUE(inside->GetItems().empty());
    EXPECT_EQ(CountOf(Resource::Iron), 0);
    Open(Stall());
    EXPECT_TRUE(Shows("Total: 100G"));
    Trade("回収");
    EXPECT_EQ(CountOf(Resource::Iron), 5) << "the goods come back once";
    Press("Close");
}

TEST_F(RealMarket, AListingPressedBeforeARestartIsSettledByTheStall) {
    const std::string folder = DataFolder();
    Open(Stall());
    HoldReplies(true);
    List(Give(Resource::Iron, 5), 3, 4);
    // The request reaches the server and is answered, but the reply stays held back from the game,
    // and the restart then loses it.
    PerGame<HttpClient>().WaitUntilIdle();
    PlayAs(folder);
    EXPECT_EQ(CountOf(Resource::Iron), 1);
    // The stall asked for now contains the listing, so the hold is dropped without giving anything
    // back: one iron remains, and 99 gold after the fee of 1 on a total of 12.
    AnswerHeld();
    EXPECT_EQ(CountOf(Resource::Iron), 1);
    EXPECT_EQ(Data().pGold, 99);
    EXPECT_TRUE(Data().pMarketHolds.empty());

    // Another restart checks that the settlement itself was saved and is not carried out a second
    // time.
    PlayAs(folder);
    Open(Stall());
    EXPECT_TRUE(Shows("Total: 12G"));
    Trade("回収");
    PlayAs(folder);
    EXPECT_EQ(CountOf(Resource::Iron), 5);
    EXPECT_EQ(Data().pGold, 99);
}

TEST_F(RealMarket, APurchaseIsPaidWholeAtThePressAndSurvivesARestart) {
    const std::string seller = DataFolder();
    const TempFolder first;
    const TempFolder second;
    // The first buyer's reply arrives with the screen closed and the player elsewhere; the second
    // buyer's is lost to a restart. Both must end with the goods delivered once and nothing more
    // paid.
    for (const std::string& buyer : {first.Path(), second.Path()}) {
        SCOPED_TRACE(buyer);
        PlayAs(seller);
        // Ten at 10 cost 100, the buyer's whole purse, so the price held at the press leaves
        // exactly 0.
        ListForABuyer(buyer, 10, 10);
        VisitSeller();
        HoldReplies(true);
        Press("購入");
        EXPECT_EQ(Data().pGold, 0) << "the price is held from the press on";
        if (buyer == first.Path()) {
            Press("Close");
            JumpTo(Floors::Home, 50, 68);
            HoldReplies(false);
            Answer();
        } else {
            // The server has sold it, and the game goes before it hears so.
            PerGame<HttpClient>().WaitUntilIdle();
            PlayAs(buyer);
            AnswerHeld();
        }
        EXPECT_EQ(CountOf(Resource::Iron), 10);
        EXPECT_EQ(Data().pGold, 0);
        EXPECT_TRUE(Data().pMarketHolds.empty());
        PlayAs(buyer);
        EXPECT_EQ(CountOf(Resource::Iron), 10);
    }

    PlayAs(seller);
    Open(Stall());
    Trade("回収");
    Trade("回収");
    // Each listing cost a fee of 10 and sold for 100, which makes 280. The first sale was still
    // uncollected when the second was listed, so there are two rows to collect.
    EXPECT_EQ(Data().pGold, 100 - 2 * 10 + 2 * 100);
    Press("Close");
}

TEST_F(RealMarket, ASlotIsPaidWholeAtThePressAndSurvivesARestart) {
    const std::string folder = DataFolder();
    Data().pGems = 300;
    Open(Stall());
    HoldReplies(true);
    Press("AddSlot");
    EXPECT_EQ(Data().pGems, 200) << "the price is held from the press on, where nothing else can spend it";
    // The server adds the slot before the game goes.
    PerGame<HttpClient>().WaitUntilIdle();
    PlayAs(folder);
    EXPECT_EQ(Data().pGems, 200);
    // The restarted game knows just that 100 gems are held. The stall now has the extra slot,
    // which settles the hold as paid; a refund here would bring back 300.
    AnswerHeld();
    EXPECT_EQ(Data().pGems, 200);
    EXPECT_TRUE(Data().pMarketHolds.empty());

    Open(Stall());
    EXPECT_EQ(Stall().pList->Entries<ShopItemLine>().size(), 4);
    HoldReplies(true);
    Press("AddSlot");
    Press("Close");
    HoldReplies(false);
    Answer();
    // The second slot costs the remaining 200, this time settled by its own reply after the screen
    // was closed.
    EXPECT_EQ(Data().pGems, 0);
    PlayAs(folder);
    EXPECT_EQ(Data().pGems, 0);
    Open(Stall());
    EXPECT_EQ(Stall().pList->Entries<ShopItemLine>().size(), 5);
    Press("Close");
}

// Replies are served one per request in the order queued, so a test has to foresee every request
// the game makes. A reply too many would answer the next request, and one too few leaves a request
// waiting for its time-out.
class ScriptedMarket : public MarketScreens {
protected:
    void SetUp() override {
        MarketScreens::SetUp();
        PerGame<ServerEndpoint>() = pServer.Endpoint();
        // Without this token the game would register an account first and use up the reply meant
        // for the stall.
        Data().pRefreshToken = "refresh";
        // Underground no profile is uploaded, so every request is the screen's.
        Data().pFloor = 1;
    }

    void Queue(const std::vector<std::string>& replies) {
        for (const std::string& reply : replies)
            pServer.QueueReply(reply);
    }

    // A reply with nothing but a code and an access token. It serves for refusals and, with 100,
    // for the renewal of the token.
    static std::string Code(int code) { return fmt::format(R"({{"r":"{}","d":{{"at":"new"}}}})", code); }

    ScriptedServer pServer;
};

TEST_F(ScriptedMarket, AListThatDoesNotComeClosesTheScreenWithItsMessage) {
    struct Case {
        MarketScreen* screen;
        std::vector<std::string> replies;
        const char* message;
    };
    PerGame<HttpClient>().SetTimeout(1s);
    MarketScreen* board = Director().pCanvasAdBoard;
    // A 302 to the list makes the game renew its access token, so the second reply answers the
    // renewal and the third the repeated list. A second 302 ends it rather than starting another
    // renewal. Where the replies run out, the request times out after the second set above.
    for (const Case& test : std::vector<Case>{
             {&Stall(), {"<html>"}, NoConnection},
             {&Stall(), {}, NoConnection},
             {&Stall(), {Code(210)}, NeedsUpdate},
             {&Stall(), {Code(302), Code(210)}, NoServer},
             {&Stall(), {Code(302), Code(100), Code(302)}, NoServer},
             {board, {Code(302), Code(210)}, NeedsUpdate},
             {Director().pCanvasSeller, {Code(302)}, NoServer},
         }) {
        Queue(test.replies);
        Open(*test.screen);
        EXPECT_EQ(ReadMessages(), std::string(test.message) + "\n");
        // A screen that closed on its error must not leave the game paused.
        EXPECT_EQ(Pauses(), 0);
    }

    // With no token the game has to register first, and here even that finds no server.
    Data().pRefreshToken.clear();
    PerGame<ServerEndpoint>().address = "https://127.0.0.1:1/";
    Open(Stall());
    EXPECT_EQ(ReadMessages(), std::string(NoServer) + "\n");
}

TEST_F(ScriptedMarket, APurchaseThatIsRefusedChangesNothing) {
    for (const auto& [code, message] : {std::pair{320, "商品が見つかりません"},
                                        {321, "既に売れています"},
                                        {322, "お金が不足"},
                                        {302, "サーバでエラー"}}) {
        // Two at 10 cost 20. The press takes them from the purse of 100 and each refusal has to
        // give them back, or the purse would shrink from round to round.
        Queue({StallOf(Row(Resource::Iron, 10, 2)), Code(code)});
        Open(*Director().pCanvasSeller);
        Trade("購入");
        EXPECT_THAT(ReadMessages(), HasSubstr(message));
    }
    EXPECT_EQ(Data().pGold, 100);
    EXPECT_EQ(CountOf(Resource::Iron), 0);

    // One short of the 20 needed. The game refuses this by itself, so the last request the server
    // saw is still the one for the stall.
    Data().pGold = 19;
    Queue({StallOf(Row(Resource::Iron, 10, 2))});
    Open(*Director().pCanvasSeller);
    Trade("購入");
    EXPECT_THAT(ReadMessages(), HasSubstr("お金が不足"));
    EXPECT_THAT(pServer.Received().back(), HasSubstr("R0106")) << "nothing is sent for goods the purse cannot pay";
    EXPECT_EQ(Data().pGold, 19);
}

TEST_F(ScriptedMarket, APendingTradeIsSentOnceAndSettledEvenAfterTheScreenIsClosed) {
    Queue({std::string(EmptyStall), StallOf(Row(Resource::Iron, 1, 1))});
    // Plenty for another slot, so it is the pending trade, not the price, that makes the press on
    // AddSlot do nothing.
    Data().pGems = 1000;
    Open(Stall());
    HoldReplies(true);
    List(Give(Resource::Iron, 3), 1, 1);
    Press("出品");
    Press("AddSlot");
    EXPECT_FALSE(Director().pCanvasItemSelector->IsShown());
    Press("Close");

    HoldReplies(false);
    Answer();
    // One request for the stall and one for the listing: neither the extra presses nor the closing
    // of the screen sent anything.
    EXPECT_EQ(pServer.Received().size(), 2);
    Start();
    EXPECT_EQ(CountOf(Resource::Iron), 2);
    EXPECT_EQ(Data().pGold, 99);
}

TEST_F(ScriptedMarket, AListingWithoutAReplyWaitsForTheStallToTell) {
    struct Case {
        const char* what;
        std::vector<std::string> reply; ///< To the listing: none is lost.
        std::vector<std::string> later; ///< Once the listing's reply is lost, to what the game asks.
        std::int64_t iron;
        std::int64_t gold;
    };
    const std::string listed = StallOf(Row(Resource::Iron, 2, 5));
    PerGame<HttpClient>().SetTimeout(1s);
    // A refusal gives everything back at once. A lost reply leaves the outcome to the stall: an
    // empty one returns five irons and the fee, while one that shows the row of five at 2 keeps
    // both, for a total of 10 and a fee of 1. In the last case the question itself first needs a
    // new token.
    for (const Case& test : std::vector<Case>{
             {"refused", {Code(900)}, {}, 5, 100},
             {"not listed", {}, {std::string(EmptyStall)}, 5, 100},
             {"listed", {}, {listed}, 0, 99},
             {"listed, with an old access token", {}, {Code(302), Code(100), listed}, 0, 99},
         }) {
        SCOPED_TRACE(test.what);
        Data().pGold = 100;
        for (const GameItemPtr& item : Bag()->GetItems())
            Data().RemoveItem(item);
        Queue({std::string(EmptyStall)});
        Queue(test.reply);
        Open(Stall());
        List(Give(Resource::Iron, 5), 2, 5);
        Answer();
        EXPECT_THAT(ReadMessages(), Not(IsEmpty()));
        JumpTo(2, 0, 0);
        // Queued only after the listing has timed out; any earlier and the first of these would
        // have answered the listing.
        Queue(test.later);
        // Away from the monsters of the floor.
        Director().Pause();
        AnswerHeld();
        Director().Resume();
        EXPECT_EQ(CountOf(Resource::Iron), test.iron);
        EXPECT_EQ(Data().pGold, test.gold);
        Start();
        EXPECT_EQ(CountOf(Resource::Iron), test.iron);
        EXPECT_TRUE(Data().pMarketHolds.empty());
        PerGame<ServerEndpoint>() = pServer.Endpoint();
        PerGame<HttpClient>().SetTimeout(1s);
    }
}

TEST_F(ScriptedMarket, ASlotWithoutAReplyWaitsForTheStallToTell) {
    struct Case {
        const char* what;
        std::vector<std::string> reply; ///< To the purchase of the slot: none is lost.
        std::vector<std::string> later; ///< Once that reply is lost, to what the game asks.
        std::int64_t gems;
    };
    PerGame<HttpClient>().SetTimeout(1s);
    // The number of slots decides: still three means the 100 gems come back, four means that the
    // slot was added and they stay spent.
    for (const Case& test : std::vector<Case>{
             {"refused", {Code(900)}, {}, 300},
             {"not added", {}, {StallOf("", 3)}, 300},
             {"added", {}, {StallOf("", 4)}, 200},
         }) {
        SCOPED_TRACE(test.what);
        Data().pGems = 300;
        Queue({std::string(EmptyStall)});
        Queue(test.reply);
        Open(Stall());
        Press("AddSlot");
        Answer();
        EXPECT_THAT(ReadMessages(), Not(IsEmpty()));
        Queue(test.later);
        AnswerHeld();
        EXPECT_EQ(Data().pGems, test.gems);
        // A refused purchase is settled and asks nothing more, so it remains the last request. A
        // lost one must be followed by a question about the stall.
        EXPECT_THAT(pServer.Received().back(), HasSubstr(test.later.empty() ? "R0011" : "R0102"));
        Start();
        EXPECT_EQ(Data().pGems, test.gems);
        EXPECT_TRUE(Data().pMarketHolds.empty());
        PerGame<ServerEndpoint>() = pServer.Endpoint();
        PerGame<HttpClient>().SetTimeout(1s);
    }
}

TEST_F(ScriptedMarket, BoughtGoodsThatNoLongerFitWaitForRoomAcrossARestart) {
    const std::string row = Row(Resource::Iron, 10, 2);
    Queue({StallOf(row), fmt::format(R"({{"r":"100","d":{{"item":{}}}}})", row)});
    Open(*Director().pCanvasSeller);
    HoldReplies(true);
    Press("購入");
    Press("Close");
    // Filled between press and reply, so there was room when the purchase was made and none when
    // the goods arrive. The 20 gold stay paid and the goods wait in a hold.
    FillBags();
    HoldReplies(false);
    Answer();
    EXPECT_EQ(Data().pGold, 80);
    EXPECT_EQ(CountOf(Resource::Iron), 0);

    Start();
    // One free place is enough, and the next step delivers both irons without asking the server,
    // for which no reply is queued.
    Data().RemoveItem(Bag()->GetItems().back());
    Step();
    EXPECT_EQ(CountOf(Resource::Iron), 2) << "paid whole, so delivered whole";
    EXPECT_TRUE(Data().pMarketHolds.empty());
}

TEST_F(ScriptedMarket, APurchaseLostAtARestartIsRefundedWhileItsListingIsOnSale) {
    PerGame<HttpClient>().SetTimeout(1s);
    const std::string row = Row(Resource::Iron, 10, 2);
    Queue({StallOf(row)});
    Open(*Director().pCanvasSeller);
    HoldReplies(true);
    Press("購入");
    EXPECT_EQ(Data().pGold, 80);
    Start();
    PerGame<ServerEndpoint>() = pServer.Endpoint();
    // The row still has no buyer, so the purchase never took place and the 20 gold held return to
    // the 80 left.
    Queue({StallOf(row)});
    AnswerHeld();
    EXPECT_EQ(Data().pGold, 100);
    EXPECT_EQ(CountOf(Resource::Iron), 0);
    EXPECT_TRUE(Data().pMarketHolds.empty());
}

// Each round writes a save with known contents, lets one extreme reply through, restarts, and
// checks that the save still loads. A refused save would begin a new game, which the 7 gems and 3
// stones would reveal.
TEST_F(ScriptedMarket, NoReplyLeavesASaveThatTheNextStartRefuses) {
    struct Case {
        const char* what;
        bool isPurchase; ///< From another's stall, else a collect from the own.
        std::string list;
        std::vector<std::string> replies; ///< To the trade, where the screen offers it, and to what follows.
        std::vector<std::string> later;   ///< To the stall asked once the server can no longer act on the trade.
        std::int64_t purse;
        std::int64_t gold; ///< After a restart, as are the holds still waiting.
        std::size_t holds;
    };
    // Squared this gives 2^62, the limit itself, although price and count are each harmless alone.
    constexpr std::int64_t Half = std::int64_t{1} << 31;
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    // A sale of 20 would carry this purse to 10 past the limit; the gold is capped at `Top`
    // instead, the largest amount a save may hold.
    constexpr std::int64_t Full = CountLimit - 10;
    constexpr std::int64_t Top = CountLimit - 1;
    // A buyer of 5 marks the goods as sold, a buyer of 0 as still on sale.
    const auto goods = [](std::int64_t price, std::int64_t count, bool sold = true) {
        return StallOf(fmt::format(R"({{"i":"0","sid":"7","it":"3","id":"{}","p":"{}","n":"{}","bi":"{}","ad":"0"}})",
                                   static_cast<int>(Resource::Iron), price, count, sold ? 5 : 0));
    };
    const auto collected = [](std::int64_t price, std::int64_t count) {
        return fmt::format(R"({{"r":"100","d":{{"p":"{}","n":"{}"}}}})", price, count);
    };
    const std::string bought =
        fmt::format(R"({{"r":"100","d":{{"item":{{"sid":"7","it":"3","id":"{}","p":"0","n":"{}","bi":"5"}}}}}})",
                    static_cast<int>(Resource::Iron), Most);
    const std::string empty(EmptyStall);
    PerGame<HttpClient>().SetTimeout(1s);
    // Where a reply cannot be used, the listing decides. A collect that claims 2^62 gold is
    // settled as 2, the listed price, once the stall is found empty, hence 102. Impossible numbers
    // of units are not delivered: the hold stays open, and for the purchase the 20 gold stay paid,
    // hence 80.
    for (const Case& test : std::vector<Case>{
             {"a unit price of 2^62", false, goods(CountLimit, 1), {collected(CountLimit, 1)}, {}, 100, 100, 0},
             {"a count of 2^62", false, goods(1, CountLimit), {collected(1, CountLimit)}, {}, 100, 100, 0},
             {"a total of 2^62", false, goods(Half, Half), {collected(Half, Half)}, {}, 100, 100, 0},
             {"a collect's gold of 2^62", false, goods(2, 1), {collected(CountLimit, 1)}, {empty}, 100, 102, 0},
             {"a collect's 2^63 - 1 units", false, goods(2, 1, false), {collected(-1, Most)}, {}, 100, 100, 1},
             {"a collect's gold, a purse near full", false, goods(20, 1), {collected(20, 1), empty}, {}, Full, Top, 0},
             {"a stall's gold, a purse near full", false, goods(20, 1), {}, {empty}, Full, Top, 0},
             {"a unit price of 2^62 for none, lost", true, goods(CountLimit, 0, false), {}, {}, 100, 100, 0},
             {"a purchase's 2^63 - 1 units", true, goods(10, 2, false), {bought}, {}, 100, 80, 1},
         }) {
        SCOPED_TRACE(test.what);
        Data().pMarketHolds.clear();
        for (const GameItemPtr& item : Bag()->GetItems())
            Data().RemoveItem(item);
        Give(Resource::Stone, 3);
        Data().pGems = 7;
        Data().pGold = test.purse;
        // As the fixture has it, where a refused save began a new game.
        Data().pRefreshToken = "refresh";
        Data().pFloor = 1;
        ASSERT_TRUE(Data().Save());

        MarketScreen& screen = test.isPurchase ? static_cast<MarketScreen&>(*Director().pCanvasSeller) : Stall();
        Queue({test.list});
        Open(screen);
        // A list that the game cannot keep shows nothing to trade.
        const char* button = test.isPurchase ? "購入" : "回収";
        // The replies are queued only when there is a trade to answer; otherwise they would be
        // left for the next round's list.
        if (CanPress(button)) {
            Queue(test.replies);
            Trade(button);
        }
        ReadMessages();
        if (screen.IsShown())
            Press("Close");
        if (!test.later.empty()) {
            Queue(test.later);
            AnswerHeld();
        }

        Start();
        EXPECT_EQ(Data().pGems, 7);
        EXPECT_EQ(CountOf(Resource::Stone), 3);
        EXPECT_EQ(Data().pGold, test.gold);
        // Settled holds may still be in the list, so those waiting are counted, not its size.
        EXPECT_EQ(std::ranges::count(Data().pMarketHolds, false, &MarketHold::pIsSettled), test.holds);
        PerGame<ServerEndpoint>() = pServer.Endpoint();
        PerGame<HttpClient>().SetTimeout(1s);
    }
}

TEST_F(ScriptedMarket, GoldThatComesAfterACollectFilledThePurseKeepsTheSave) {
    struct Case {
        const char* what;
        std::function<void()> bring;
    };
    constexpr std::int64_t Top = CountLimit - 1;
    // Puts a single quest in the list, hands in the one moss it asks for and takes its reward of 3
    // gold through the dialogs.
    const auto reportQuest = [this] {
        Data().pQuestReceivedList = {std::make_shared<Quest>(Quest{.pQuestId = ++Data().pQuestMaxId,
                                                                   .pQuestType = Master::Quest::Type::Correct,
                                                                   .pTargetModel = static_cast<int>(Resource::Moss),
                                                                   .pTargetNum = 1,
                                                                   .pRewardType = Master::Quest::RewardType::Gold,
                                                                   .pRewardNum = 3})};
        Give(Resource::Moss);
        Director().pCanvasQuestBoardMenu->Show();
        Press("クエストを報告する");
        Press("Entry");
        Press("報告");
        // Qualified because the fixture's own `Answer`, which takes no argument, hides the one
        // that picks a dialog's button.
        UiTest::Answer("はい");
        ReadMessages();
        Press("Close");
    };
    PerGame<HttpClient>().SetTimeout(1s);
    for (const Case& test : std::vector<Case>{
             {"gold moved into the bags",
              [] { Data().MoveItem(GameItem::CreateWithGold(30, Data().GetHouseFloorContainer()), Bag()); }},
             {"a quest's reward", reportQuest},
         }) {
        SCOPED_TRACE(test.what);
        Data().pGold = 100;
        Data().pGems = 7;
        Queue({StallOf(fmt::format(R"({{"i":"0","it":"3","id":"{}","p":"{}","n":"1","bi":"5","ad":"0"}})",
                                   static_cast<int>(Resource::Iron), Top)),
               R"({"r":"100","d":{"p":")" + std::to_string(Top) + R"(","n":"1"}})", std::string(EmptyStall)});
        Open(Stall());
        Trade("回収");
        ReadMessages();
        Press("Close");
        // A purse of 100 plus a sale of `Top` is capped at `Top`, so any further gold starts from
        // a full purse.
        ASSERT_EQ(Data().pGold, Top);

        test.bring();
        ASSERT_TRUE(Data().Save());
        Start();
        EXPECT_EQ(Data().pGems, 7) << "the save was kept";
        // Neither the 30 moved into the bags nor the reward of 3 may raise the purse, since one
        // more would reach the limit and the save would be refused.
        EXPECT_EQ(Data().pGold, Top);
        PerGame<ServerEndpoint>() = pServer.Endpoint();
        PerGame<HttpClient>().SetTimeout(1s);
        Data().pRefreshToken = "refresh";
        Data().pFloor = 1;
    }
}

TEST_F(ScriptedMarket, AnotherPlayersStallShowsNothingWhileItComes) {
    PerGame<HttpClient>().SetTimeout(1s);
    HoldReplies(true);
    Director().pCanvasSeller->Show();
    Step();
    // Another's stall shows neither the note of a connection nor that of an empty shop before its
    // list has come; the own stall does show the first.
    EXPECT_FALSE(Shows("通信中…"));
    EXPECT_FALSE(Shows("このお店には商品がありません"));
    Press("Close");
    Stall().Show();
    Step();
    EXPECT_TRUE(Shows("通信中…"));
    Press("Close");
    HoldReplies(false);
    // No reply was queued, so the requests end by their time-out of one second.
    Answer();
}

TEST_F(ScriptedMarket, ReopeningDuringTheRegistrationMakesOneAccount) {
    Data().pRefreshToken.clear();
    Queue({R"({"r":"100","d":{"at":"a","rt":"r"}})", StallOf(Row(Resource::Iron, 1, 1, 2))});
    HoldReplies(true);
    // Each screen wants the account while its registration is still unanswered. They have to share
    // the one under way, since a second would take the reply meant for the stall and make another
    // account.
    for (MarketScreen* screen : std::initializer_list<MarketScreen*>{&Stall(), Director().pCanvasAdBoard}) {
        screen->Show();
        Press("Close");
    }
    HoldReplies(false);
    Open(Stall());
    // The token `a` from the registration's reply is used in the request for the stall, and the
    // two screens closed early ask for no list of their own.
    EXPECT_THAT(pServer.Received(), ElementsAre(HasSubstr("R0001"), HasSubstr("R0102?ov=1&av=2&at=a ")));

    const Image& mark = *Stall().pList->Entries<ShopItemLine>().front()->pImageAd;
    EXPECT_TRUE(mark.IsRunning());
    // The row's advert has two seconds left, and its mark has to stop by itself without a new
    // list.
    Wait(2);
    EXPECT_FALSE(mark.IsRunning()) << "the advert has run out";
    Press("Close");
}

TEST_F(ScriptedMarket, AListIsSizedByItsSlotsOrRows) {
    const std::string row = Row(Resource::Iron, 1, 1);
    MarketScreen* board = Director().pCanvasAdBoard;
    // An own stall without rows is sized by its slots, the board by its two rows although its
    // reply speaks of one slot. The height does not simply grow with the slots: fifteen come out
    // lower than fourteen.
    for (const auto& [screen, reply, height] : std::vector<std::tuple<MarketScreen*, std::string, float>>{
             {&Stall(), StallOf("", 14), 1250},
             {&Stall(), StallOf("", 15), 1220},
             {board, StallOf(fmt::format("{0},{0}", row), 1), 220},
         }) {
        Queue({reply});
        Open(*screen);
        EXPECT_EQ(screen->pList->pListContent->Height(), height);
        Press("Close");
    }
}

TEST_F(ScriptedMarket, EveryScreenIsReadableAndTouchableEmptyAndFull) {
    const auto look = [this](std::string_view what) {
        SCOPED_TRACE(what);
        Wait(0.5f);
        ExpectSoundLayout(*this);
    };
    std::vector<std::string> rows;
    for (int kind = 0; kind < Master::Resource::Count; ++kind) {
        // The names rotate between one with line breaks and a thousand wide letters, a plain
        // Japanese one, and the wide letters without a break. The doubled backslashes reach the
        // reply as JSON escapes, so the breaks appear after parsing.
        const std::string name = kind % 3 ? "アレクサンドリア" : "a\\nb\\n" + std::string(1000, 'W');
        rows.push_back(fmt::format(
            R"({{"i":{0},"sid":{0},"it":3,"id":{0},"p":999999,"n":{1},"bi":{2},"ad":3600,"si":1,"sn":"{3}","sa":{0}}})",
            kind, Master::Resource::Lot[kind], kind % 2, kind % 3 == 2 ? std::string(1000, 'W') : name));
    }
    const std::string full = fmt::format("{}", fmt::join(rows, ","));
    for (const auto& [screen, boxnum] : {std::pair<MarketScreen*, int>{&Stall(), 5},
                                         {Director().pCanvasSeller, 0},
                                         {Director().pCanvasAdBoard, Master::Resource::Count}}) {
        // The first reply serves the screen as it is shown, the second its next opening, so each
        // screen is looked at while connecting, empty and full.
        Queue({StallOf("", boxnum), StallOf(full, boxnum)});
        HoldReplies(true);
        screen->Show();
        look("connecting");
        HoldReplies(false);
        Answer();
        look("empty");
        Open(*screen);
        look("full");
        for (const ShopItemLine* line : screen->pList->Entries<ShopItemLine>()) {
            // Every line is pressed in turn and the layout checked after each, as a press may
            // change what is shown.
            line->pButtonBack->pOnClick();
            ExpectSoundLayout(*this);
        }
        Press("Close");
    }

    Director().pCanvasSettingPrice->Show(999'999, 99, {});
    Hold(Director().pCanvasSettingPrice->pButtonPriceUp->Object(), 14);
    Press("最大");
    look("price");
    Press("キャンセル");
    Director().pAdController->Show({}, {}, {});
    look("advert");
}

TEST_F(MarketScreens, AHeldPriceButtonSpeedsUpAndLetsGoAtTheLimit) {
    CanvasSettingPrice& dialog = *Director().pCanvasSettingPrice;
    std::pair<std::int64_t, std::int64_t> chosen;
    dialog.Show(5000, 3, [&chosen](std::int64_t price, std::int64_t count) { chosen = {price, count}; });
    // From 1, 0.9 seconds give a single step. The next 5 seconds must reach 5000, which a steady
    // pace could not, and must stop there although the button is still held.
    Hold(dialog.pButtonPriceUp->Object(), 0.9f);
    EXPECT_EQ(dialog.pTextPrice->pText, "2");
    Hold(dialog.pButtonPriceUp->Object(), 5);
    EXPECT_EQ(dialog.pTextPrice->pText, "5000");

    Press("PriceDown");
    Press("最大");
    // The pause would reveal a button that went on counting after its release. One press down
    // gives 4999, three of them 14997, and a tenth rounded down is 1499.
    Wait(2);
    EXPECT_EQ(dialog.pTextFee->pText, "1499");
    EXPECT_NE(dialog.pTextFee->pColor, Colors::White);
    // The fee is far above the purse and is not drawn in white, yet the dialog still hands the
    // choice to its caller, who has to refuse it.
    Press("出品する");
    EXPECT_EQ(chosen, std::pair(std::int64_t{4999}, std::int64_t{3}));
}

TEST_F(MarketScreens, AnAdvertBlocksTouchesEndsOnceAndIsNotOfferedAgainSoon) {
    AdController& adverts = *Director().pAdController;
    std::string results;
    const auto show = [&] {
        adverts.Show([&] { results += "done "; }, [&] { results += "skipped "; }, [&] { results += "failed "; });
    };
    ASSERT_TRUE(adverts.RecommAd());
    // The second call fails at once and leaves the first advert running, which ends as done after
    // its time. The third is skipped by hand. The string shows both the order and that each call
    // reports exactly one result.
    show();
    show();
    EXPECT_EQ(Controls().size(), 1);
    Wait(AdService::Seconds + 1);
    show();
    Press("スキップ");
    EXPECT_EQ(results, "failed done skipped ");

    // After an advert none is recommended for 100 seconds: 99 are too few and one more is enough.
    Wait(99);
    EXPECT_FALSE(adverts.RecommAd());
    Wait(1);
    EXPECT_TRUE(adverts.RecommAd());
}

} // namespace
} // namespace Deepcall::Testing
