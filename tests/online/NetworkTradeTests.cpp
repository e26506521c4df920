#include "online/MarketFixtures.hpp"
#include "online/api/APIList.hpp"
#include "server/http/HttpsListener.hpp"
#include "support/NetworkHop.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <regex>
#include <thread>

namespace Deepcall::Testing {
namespace {

using namespace std::chrono_literals;

/// What a player owns, wherever it lies: bags, chests, market holds and the own stall (unsold goods, the gold of sold
/// ones, and the gems that bought its slots).
struct Wealth {
    std::int64_t gold = 0;
    std::int64_t gems = 0;
    std::int64_t iron = 0;

    Wealth operator+(const Wealth& other) const { return {gold + other.gold, gems + other.gems, iron + other.iron}; }
    friend bool operator==(const Wealth&, const Wealth&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Wealth& wealth) {
        return out << fmt::format("{} gold, {} gems, {} iron", wealth.gold, wealth.gems, wealth.iron);
    }
};

/// Of the game, for requests over the hop: long enough for a handshake on a busy machine, which the hop lets through.
constexpr auto ShortTimeout = 2s;
/// Of the server where a request is to land after it: shorter than that time-out, still long for loopback.
constexpr auto ShortDeadline = 1500ms;
constexpr int FirstSlots = 3;
/// How long after the request left the rows that set the clock 5 s forward or slow the save ask for the stall: short of
/// the wait by less than that step or save, so that on the wall clock the stall is asked after the wait.
constexpr std::int64_t NearlyTheWait = MarketLink::SettleSeconds - 4;
constexpr std::int64_t SlowSaveSeconds = 6;

enum class Kind { Listing, Collect, Slot, Purchase };
enum class Way {
    /// The connection is refused: nothing of the request is written.
    Refused,
    /// Held past the game's time-out, and lost on the way: the server never sees it.
    Lost,
    /// Held past the game's time-out, then let through; the game looked at the stall meanwhile.
    LandsLate,
    /// Likewise, but let through after the server's deadline, which drops it.
    LandsTooLate,
    /// As `LandsLate`, with summer time beginning a few seconds after the time-out: the local clock leaps an hour.
    SummerTimeBegins,
    /// As `LandsLate`, with summer time ending after the time-out: the local clock goes back an hour.
    SummerTimeEnds,
    /// As `SummerTimeBegins`, but the game quits before it looks at the stall, and its save is made one of an older
    /// build, which kept the local clock's time of sending only.
    FromAnOlderSave,
    /// As `LandsLate`, with the wall clock set 5 s forward, as network time does, a few seconds before the wait ends.
    ClockSetForward,
    /// As `LandsLate`, with the wall clock set an hour forward after the time-out.
    ClockLeapsForward,
    /// As `LandsLate`, with the wall clock set an hour back after the time-out.
    ClockSetBack,
    /// As `ClockLeapsForward`, but the game quits before it looks at the stall.
    ClockLeapsAcrossARestart,
    /// As `LandsLate`, with the press's save taking several seconds, and a stall asked a few seconds before the wait
    /// ends, counted from when the request left.
    SlowSave,
    /// The server acts, and its reply is held past the time-out.
    ReplyLost,
    /// The server acts and replies, and the game quits before it takes the reply.
    Restart,
    /// The game cannot write its save at the press; it quits after.
    Unsaved,
};

/// Trades whose request or reply a slow or broken network holds back, between the real scene and the real server.
class NetworkTrades : public RealMarket {
protected:
    void UseHop(NetworkHop::Hold hold) {
        pHop->SetHold(hold);
        PerGame<ServerEndpoint>() = pHop->Endpoint();
        PerGame<HttpClient>().SetTimeout(ShortTimeout);
    }

    void UseMarket() {
        PerGame<ServerEndpoint>() = pMarket.Endpoint();
        PerGame<HttpClient>().SetTimeout(HttpClient::DefaultTimeout);
    }

    /// Presses with the request held on its way, up to the time-out that the player is told of.
    void PressHeld(std::string_view button) {
        pHop.emplace(pMarket.Endpoint());
        UseHop(NetworkHop::Hold::Requests);
        Press(button);
        ASSERT_TRUE(pHop->WaitForHeldRequests(1));
        Answer();
        ReadMessages();
    }

    /// The running game is that player's from now on, as its save has it.
    Wealth Tally(const std::string& folder) {
        PlayAs(folder);
        return Holdings();
    }

    /// Of the running game's player, as the game and the server have it now.
    Wealth Holdings() {
        const GameData& data = Data();
        Wealth owned{data.pGold, data.pGems, 0};
        for (const GameItemPtr& item : data.pItems)
            if (item && item->Is(Category::Resource, Resource::Iron))
                owned.iron += item->pStack;
        for (const MarketHoldPtr& hold : data.pMarketHolds) {
            owned.gold += hold->pGold;
            owned.gems += hold->pGems;
            owned.iron += hold->pIsSettled                             ? hold->pOwed
                          : hold->pTrade == MarketHold::Trade::Listing ? hold->pCount
                                                                       : 0;
        }
        if (data.pRefreshToken.empty())
            return owned;
        const APIList::Data stall = OwnStall(data.pAccessToken);
        for (const APIList::Data::Row& row : stall.rows)
            (row.IsSold() ? owned.gold : owned.iron) += row.IsSold() ? row.Total() : row.Count();
        for (int slot = FirstSlots; slot < stall.SlotCount(); ++slot)
            owned.gems += 100 * slot - 200;
        return owned;
    }

    /// Straight from the server, so that the game settles nothing by it.
    APIList::Data OwnStall(const std::string& token) {
        HttpClient client;
        APIList stall;
        client.Get(
            pMarket.Endpoint().address + "api1/R0102?ov=1&av=2&at=" + token,
            [this](const Certificate& certificate) {
                return certificate.fingerprint == pMarket.Endpoint().fingerprint;
            },
            [&stall](const HttpResponse& response) { stall.ParseResponse(response.body); });
        client.WaitUntilIdle();
        EXPECT_EQ(stall.r, "100");
        return stall.d;
    }

    /// Sets the trade up, with the game reaching the server the way `way_` needs, and presses it. Answers the running
    /// game's folder.
    std::string PressTrade(Kind trade_, Way way_, const std::string& buyer_) {
        const std::string seller = DataFolder();
        if (trade_ == Kind::Purchase) {
            ListForABuyer(buyer_, 10, 10);
            VisitSeller();
        } else {
            Open(Stall());
        }
        if (trade_ == Kind::Collect) {
            List(Give(Resource::Iron, 5), 20, 5);
            Answer();
        }
        const GameItemPtr goods = trade_ == Kind::Listing ? Give(Resource::Iron, 5) : nullptr;
        if (trade_ == Kind::Slot)
            Data().pGems = 100;
        switch (way_) {
        case Way::Refused: PerGame<ServerEndpoint>().address = "https://127.0.0.1:1/"; break;
        case Way::LandsTooLate:
            pMarket.Stop();
            pMarket.SetRequestDeadline(ShortDeadline);
            pMarket.Start();
            [[fallthrough]];
        case Way::Lost:
        case Way::LandsLate:
        case Way::SummerTimeBegins:
        case Way::SummerTimeEnds:
        case Way::FromAnOlderSave:
        case Way::ClockSetForward:
        case Way::ClockLeapsForward:
        case Way::ClockSetBack:
        case Way::ClockLeapsAcrossARestart: UseHop(NetworkHop::Hold::Requests); break;
        case Way::SlowSave:
            UseHop(NetworkHop::Hold::Requests);
            SlowNextWrite(SavePath(), SlowSaveSeconds);
            break;
        case Way::ReplyLost: UseHop(NetworkHop::Hold::Replies); break;
        case Way::Restart: HoldReplies(true); break;
        case Way::Unsaved:
            EXPECT_TRUE(Data().Save());
            pBeforePress = Holdings();
            // The save's new text is written there first, and not even root can write a file over a folder.
            EXPECT_TRUE(std::filesystem::create_directory(UnwritableSave()));
            break;
        }
        switch (trade_) {
        case Kind::Listing: List(goods, 20, 5); break;
        case Kind::Collect: Press("回収"); break;
        case Kind::Slot: Press("AddSlot"); break;
        case Kind::Purchase: Press("購入"); break;
        }
        return trade_ == Kind::Purchase ? buyer_ : seller;
    }

    /// What the game does until the server's word is known for good.
    void GoOn(Kind trade_, Way way_, const std::string& player_) {
        switch (way_) {
        case Way::Refused: Answer(); return;
        case Way::Lost:
        case Way::LandsLate:
        case Way::LandsTooLate:
        case Way::SummerTimeBegins:
        case Way::SummerTimeEnds:
        case Way::FromAnOlderSave:
        case Way::ClockSetForward:
        case Way::ClockLeapsForward:
        case Way::ClockSetBack:
        case Way::ClockLeapsAcrossARestart:
        case Way::SlowSave:
            ASSERT_TRUE(pHop->WaitForHeldRequests(1));
            Answer();
            ReadMessages();
            UseMarket();
            if (way_ == Way::Lost) {
                pHop->Drop();
                break;
            }
            ChangeClocks(way_, player_);
            // The stall that settled the trade before it had landed.
            Wait(MarketLink::RecheckSeconds);
            // A new run no longer stands in the seller's home.
            if ((way_ == Way::FromAnOlderSave || way_ == Way::ClockLeapsAcrossARestart) && trade_ == Kind::Purchase)
                VisitSeller();
            else
                Open(trade_ == Kind::Purchase ? static_cast<MarketScreen&>(*Director().pCanvasSeller) : Stall());
            EXPECT_EQ(CanPress("回収"), false) << "a slot is collected once";
            Press("Close");
            pHop->Release();
            if (way_ == Way::LandsTooLate)
                ASSERT_TRUE(pHop->WaitUntilDelivered());
            else
                ASSERT_TRUE(pHop->WaitForReplies(1));
            break;
        case Way::ReplyLost:
            ASSERT_TRUE(pHop->WaitForHeldReplies(1));
            Answer();
            ReadMessages();
            UseMarket();
            break;
        case Way::Restart:
            PerGame<HttpClient>().WaitUntilIdle();
            PlayAs(player_);
            break;
        case Way::Unsaved:
            Answer();
            EXPECT_THAT(ReadMessages(), HasSubstr(MarketMessage::NotSaved));
            EXPECT_THAT(TakeErrors(), Contains(HasSubstr("the game was not saved")));
            EXPECT_EQ(Holdings(), pBeforePress) << "the press changes nothing";
            std::filesystem::remove(UnwritableSave());
            // Quitting now loads the save from before the press.
            return;
        }
        AnswerHeld();
    }

    std::string SavePath() const { return DataFolder() + "/" + GameData::GetSaveIdentifier().fileName; }
    std::string UnwritableSave() const { return SavePath() + ".tmp"; }

    /// After the time-out, with the request still on its way, up to the stall asked `RecheckSeconds` later.
    void ChangeClocks(Way way_, const std::string& player_) {
        constexpr std::int64_t Hour = 3600;
        constexpr float FewSeconds = 3;
        constexpr std::int64_t NetworkTimeStep = 5;
        constexpr auto UpToTheStall = NearlyTheWait - static_cast<std::int64_t>(MarketLink::RecheckSeconds);
        switch (way_) {
        case Way::ClockSetForward:
            Elapse(UpToTheStall);
            AdvanceClock(NetworkTimeStep);
            break;
        case Way::ClockLeapsForward: AdvanceClock(Hour); break;
        case Way::ClockSetBack: AdvanceClock(-Hour); break;
        case Way::ClockLeapsAcrossARestart:
            AdvanceClock(Hour);
            PlayAs(player_);
            break;
        case Way::SlowSave: Elapse(UpToTheStall); break;
        case Way::SummerTimeBegins:
            Wait(FewSeconds);
            ShiftZone(Hour);
            break;
        case Way::SummerTimeEnds: ShiftZone(-Hour); break;
        case Way::FromAnOlderSave: {
            const std::regex newer(R"re(,?\s*"pSentAtUtc"\s*:\s*[^,}\]]+)re");
            const std::string older = std::regex_replace(Data().ToJson(), newer, "");
            ASSERT_EQ(older.find("pSentAtUtc"), std::string::npos);
            ASSERT_NE(older.find("pSentAt"), std::string::npos);
            WriteSave(older);
            Wait(FewSeconds);
            ShiftZone(Hour);
            PlayAs(player_);
            break;
        }
        default: break;
        }
    }

    /// One for each trade, as it counts what it holds.
    std::optional<NetworkHop> pHop;
    /// Of the player who presses, when the press cannot be saved.
    Wealth pBeforePress;
};

struct TradeCase {
    Kind trade;
    Way way;
    /// Of both players together, at the end.
    Wealth owned;
    /// Whether the server has done the trade.
    bool done;
};

constexpr std::array KindNames{"Listing", "Collect", "Slot", "Purchase"};

std::string NameOf(const testing::TestParamInfo<TradeCase>& info) {
    constexpr std::array ways{"Refused",
                              "Lost",
                              "LandsLate",
                              "LandsTooLate",
                              "SummerTimeBegins",
                              "SummerTimeEnds",
                              "FromAnOlderSave",
                              "ClockSetForward",
                              "ClockLeapsForward",
                              "ClockSetBack",
                              "ClockLeapsAcrossARestart",
                              "SlowSave",
                              "ReplyLost",
                              "Restart",
                              "Unsaved"};
    return std::string(KindNames[static_cast<int>(info.param.trade)]) + ways[static_cast<int>(info.param.way)];
}

class EveryTrade : public NetworkTrades, public testing::WithParamInterface<TradeCase> {};

TEST_P(EveryTrade, AddsUpWhereverItsRequestOrReplyIsHeld) {
    const TradeCase& test = GetParam();
    const std::string seller = DataFolder();
    const TempFolder buyer;
    pHop.emplace(pMarket.Endpoint());
    GoOn(test.trade, test.way, PressTrade(test.trade, test.way, buyer.Path()));
    ReadMessages();
    EXPECT_FALSE(Stall().IsShown() || Director().pCanvasSeller->IsShown());
    EXPECT_TRUE(Data().pMarketHolds.empty());
    const Wealth sellers = Tally(seller);
    const APIList::Data stall = OwnStall(Data().pAccessToken);
    const bool done = test.trade == Kind::Listing   ? !stall.rows.empty()
                      : test.trade == Kind::Collect ? stall.rows.empty()
                      : test.trade == Kind::Slot    ? stall.SlotCount() > FirstSlots
                                                    : stall.rows.front().IsSold();
    EXPECT_EQ(done, test.done);
    EXPECT_EQ(sellers + Tally(buyer.Path()), test.owned);
}

// Each player starts with 100 gold; a listing costs a fee of 10, paid before the trade where it is not the trade.
INSTANTIATE_TEST_SUITE_P(NetworkTrades, EveryTrade,
                         testing::Values(TradeCase{Kind::Listing, Way::Refused, {200, 0, 5}, false},
                                         TradeCase{Kind::Listing, Way::LandsLate, {190, 0, 5}, true},
                                         TradeCase{Kind::Listing, Way::ClockSetForward, {190, 0, 5}, true},
                                         TradeCase{Kind::Listing, Way::ClockLeapsForward, {190, 0, 5}, true},
                                         TradeCase{Kind::Listing, Way::ClockSetBack, {190, 0, 5}, true},
                                         TradeCase{Kind::Listing, Way::ClockLeapsAcrossARestart, {190, 0, 5}, true},
                                         TradeCase{Kind::Listing, Way::SlowSave, {190, 0, 5}, true},
                                         TradeCase{Kind::Listing, Way::LandsTooLate, {200, 0, 5}, false},
                                         TradeCase{Kind::Listing, Way::SummerTimeBegins, {190, 0, 5}, true},
                                         TradeCase{Kind::Listing, Way::SummerTimeEnds, {190, 0, 5}, true},
                                         TradeCase{Kind::Listing, Way::FromAnOlderSave, {190, 0, 5}, true},
                                         TradeCase{Kind::Listing, Way::ReplyLost, {190, 0, 5}, true},
                                         TradeCase{Kind::Listing, Way::Restart, {190, 0, 5}, true},
                                         TradeCase{Kind::Listing, Way::Unsaved, {200, 0, 5}, false},
                                         TradeCase{Kind::Collect, Way::Refused, {190, 0, 5}, false},
                                         TradeCase{Kind::Collect, Way::Lost, {190, 0, 5}, false},
                                         TradeCase{Kind::Collect, Way::LandsLate, {190, 0, 5}, true},
                                         TradeCase{Kind::Collect, Way::ClockSetForward, {190, 0, 5}, true},
                                         TradeCase{Kind::Collect, Way::ClockLeapsForward, {190, 0, 5}, true},
                                         TradeCase{Kind::Collect, Way::ClockSetBack, {190, 0, 5}, true},
                                         TradeCase{Kind::Collect, Way::ClockLeapsAcrossARestart, {190, 0, 5}, true},
                                         TradeCase{Kind::Collect, Way::SlowSave, {190, 0, 5}, true},
                                         TradeCase{Kind::Collect, Way::ReplyLost, {190, 0, 5}, true},
                                         TradeCase{Kind::Collect, Way::Restart, {190, 0, 5}, true},
                                         TradeCase{Kind::Collect, Way::Unsaved, {190, 0, 5}, false},
                                         TradeCase{Kind::Slot, Way::Refused, {200, 100, 0}, false},
                                         TradeCase{Kind::Slot, Way::Lost, {200, 100, 0}, false},
                                         TradeCase{Kind::Slot, Way::LandsLate, {200, 100, 0}, true},
                                         TradeCase{Kind::Slot, Way::ClockSetForward, {200, 100, 0}, true},
                                         TradeCase{Kind::Slot, Way::ClockLeapsForward, {200, 100, 0}, true},
                                         TradeCase{Kind::Slot, Way::ClockSetBack, {200, 100, 0}, true},
                                         TradeCase{Kind::Slot, Way::ClockLeapsAcrossARestart, {200, 100, 0}, true},
                                         TradeCase{Kind::Slot, Way::SlowSave, {200, 100, 0}, true},
                                         TradeCase{Kind::Slot, Way::Restart, {200, 100, 0}, true},
                                         TradeCase{Kind::Slot, Way::Unsaved, {200, 100, 0}, false},
                                         TradeCase{Kind::Purchase, Way::Refused, {190, 0, 10}, false},
                                         TradeCase{Kind::Purchase, Way::Lost, {190, 0, 10}, false},
                                         TradeCase{Kind::Purchase, Way::LandsLate, {190, 0, 10}, true},
                                         TradeCase{Kind::Purchase, Way::ClockSetForward, {190, 0, 10}, true},
                                         TradeCase{Kind::Purchase, Way::ClockLeapsForward, {190, 0, 10}, true},
                                         TradeCase{Kind::Purchase, Way::ClockSetBack, {190, 0, 10}, true},
                                         TradeCase{Kind::Purchase, Way::ClockLeapsAcrossARestart, {190, 0, 10}, true},
                                         TradeCase{Kind::Purchase, Way::SlowSave, {190, 0, 10}, true},
                                         TradeCase{Kind::Purchase, Way::LandsTooLate, {190, 0, 10}, false},
                                         TradeCase{Kind::Purchase, Way::SummerTimeBegins, {190, 0, 10}, true},
                                         TradeCase{Kind::Purchase, Way::SummerTimeEnds, {190, 0, 10}, true},
                                         TradeCase{Kind::Purchase, Way::FromAnOlderSave, {190, 0, 10}, true},
                                         TradeCase{Kind::Purchase, Way::ReplyLost, {190, 0, 10}, true},
                                         TradeCase{Kind::Purchase, Way::Restart, {190, 0, 10}, true},
                                         TradeCase{Kind::Purchase, Way::Unsaved, {190, 0, 10}, false}),
                         NameOf);

TEST_F(NetworkTrades, APurchaseThatNeverLandedIsRefundedOnceAnotherPlayerHasBoughtItsListing) {
    const std::string seller = DataFolder();
    const TempFolder buyer;
    const TempFolder other;
    Open(Stall());
    List(Give(Resource::Iron, 2), 10, 2);
    Answer();
    List(Give(Resource::Iron, 3), 10, 3);
    Answer();
    Press("Close");
    PlayAs(buyer.Path());
    VisitSeller();
    Trade("購入");
    ReadMessages();
    ASSERT_NO_FATAL_FAILURE(PressHeld("購入"));
    pHop->Drop();

    PlayAs(other.Path());
    VisitSeller();
    Trade("購入");
    ReadMessages();
    Press("Close");
    PlayAs(buyer.Path());
    AnswerHeld();
    EXPECT_EQ(CountOf(Resource::Iron), 2);
    EXPECT_EQ(Data().pGold, 80);
    EXPECT_TRUE(Data().pMarketHolds.empty());
    EXPECT_EQ(Tally(seller) + Tally(buyer.Path()) + Tally(other.Path()), (Wealth{300 - 2 - 3, 0, 5}));
}

TEST_F(NetworkTrades, ACollectThatLandsAfterAStallShowedItsGoodsSoldBringsTheirGold) {
    const std::string seller = DataFolder();
    const TempFolder buyer;
    Open(Stall());
    List(Give(Resource::Iron, 5), 20, 5);
    Answer();
    ASSERT_NO_FATAL_FAILURE(PressHeld("回収"));

    // Bought while the collect is on its way; the seller's next run sees it sold, then quits again.
    PlayAs(buyer.Path());
    VisitSeller();
    Trade("購入");
    ReadMessages();
    Press("Close");
    PlayAs(seller);
    Open(Stall());
    EXPECT_TRUE(Shows("売り切れ"));
    ASSERT_FALSE(Data().pMarketHolds.empty()) << "a stall asked this soon after the press settles nothing";
    Press("Close");
    PlayAs(seller);
    pHop->Release();
    ASSERT_TRUE(pHop->WaitForReplies(1));
    AnswerHeld();
    EXPECT_TRUE(Data().pMarketHolds.empty());
    EXPECT_EQ(Tally(seller), (Wealth{190, 0, 0})) << "the collect that landed brought the gold";
    EXPECT_EQ(Tally(seller) + Tally(buyer.Path()), (Wealth{190, 0, 5}));
}

/// Asks for the trade on the press once more, as a player would after its failure was told, and with the first
/// request lost on its way, once the server can no longer act on it.
class SecondPress : public NetworkTrades {
protected:
    void PressAndLose(std::string_view button) {
        ASSERT_NO_FATAL_FAILURE(PressHeld(button));
        pHop->Drop();
        UseMarket();
    }
};

TEST_F(SecondPress, BuysAListingWhosePurchaseMayStillLandNoMore) {
    const std::string seller = DataFolder();
    const TempFolder buyer;
    ListForABuyer(buyer.Path(), 1, 10);
    VisitSeller();
    PressAndLose("購入");
    Open(*Director().pCanvasSeller);
    EXPECT_FALSE(CanPress("購入"));
    if (CanPress("購入")) {
        Trade("購入");
        ReadMessages();
    }
    Press("Close");
    AnswerHeld();
    EXPECT_TRUE(Data().pMarketHolds.empty());
    EXPECT_EQ(Tally(seller) + Tally(buyer.Path()), (Wealth{200 - 1, 0, 10}));
}

TEST_F(SecondPress, BuysNoFurtherSlotWhileTheFirstMayStillLand) {
    const std::string seller = DataFolder();
    Open(Stall());
    Data().pGems = 200;
    PressAndLose("AddSlot");
    Open(Stall());
    Trade("AddSlot");
    ReadMessages();
    AnswerHeld();
    EXPECT_TRUE(Data().pMarketHolds.empty());
    EXPECT_EQ(Tally(seller), (Wealth{100, 200, 0}));
}

/// A trade whose request is held past the time-out, so that the player opens its screen again before the request
/// lands; the market link's own stall then settles the hold while that screen is open.
class ScreenLeftOpen : public NetworkTrades {
protected:
    /// Up to the screen opened again, which shows the stall from before the trade landed.
    void PressAndReopen(Kind trade, const std::string& buyer) {
        pHop.emplace(pMarket.Endpoint());
        PressTrade(trade, Way::LandsLate, buyer);
        EXPECT_TRUE(pHop->WaitForHeldRequests(1));
        Answer();
        ReadMessages();
        UseMarket();
        Open(trade == Kind::Purchase ? static_cast<MarketScreen&>(*Director().pCanvasSeller) : Stall());
    }

    /// Lets the request land and turns the clock, up to the frame before the one in which the link takes the stall
    /// that settles the hold.
    void LandAndAsk() {
        pHop->Release();
        ASSERT_TRUE(pHop->WaitForReplies(1));
        Elapse(MarketLink::SettleSeconds);
        ASSERT_TRUE(WaitUntil([] { return !Stall().pLink->IsIdle(); }, MarketLink::RecheckSeconds + 1));
        PerGame<HttpClient>().WaitUntilIdle();
        ASSERT_FALSE(Data().pMarketHolds.empty());
    }

    static std::size_t Slots() { return Stall().pList->Entries<ShopItemLine>().size(); }
    static std::string SlotPrice() { return Stall().pList->Entries<ShopSlotBuyLine>().front()->pTextPrice->pText; }
};

TEST_F(ScreenLeftOpen, SellsTheNextSlotAtItsOwnPriceEvenToAPressAsTheFirstSettles) {
    const std::string seller = DataFolder();
    PressAndReopen(Kind::Slot, "");
    Data().pGems += 200;
    EXPECT_EQ(Slots(), FirstSlots);
    const Vec2 offer = GetControl("AddSlot").point;
    LandAndAsk();
    // The finger goes down in the frame that settles the slot and lifts in the next, before the screen has taken a
    // step since, as where its step came before the link's.
    Stall().SetEnabled(false);
    FingerDown(offer);
    Stall().SetEnabled(true);
    FingerUp(offer);
    EXPECT_TRUE(Data().pMarketHolds.empty());
    EXPECT_EQ(Data().pGems, 200);
    Answer();
    EXPECT_EQ(Slots(), FirstSlots + 1) << "the stall is shown as it is before anything else is bought";
    EXPECT_EQ(SlotPrice(), "200");

    Trade("AddSlot");
    EXPECT_EQ(Data().pGems, 0);
    EXPECT_EQ(Slots(), FirstSlots + 2);
    Press("Close");
    EXPECT_EQ(Tally(seller), (Wealth{100, 300, 0}));
}

TEST_F(ScreenLeftOpen, TakesNoStallThatLeftBeforeTheSlotLandedForTheSettledOne) {
    const std::string seller = DataFolder();
    PressAndReopen(Kind::Slot, "");
    Data().pGems += 200;
    Press("Close");
    // The stall is asked for before the slot lands, and comes once the link's own stall has settled it.
    NetworkHop slow(pMarket.Endpoint());
    slow.SetHold(NetworkHop::Hold::Replies);
    PerGame<ServerEndpoint>() = slow.Endpoint();
    PerGame<HttpClient>().SetTimeout(HttpClient::DefaultTimeout);
    Stall().Show();
    ASSERT_TRUE(slow.WaitForHeldReplies(1));
    UseMarket();
    pHop->Release();
    ASSERT_TRUE(pHop->WaitForReplies(1));
    Elapse(MarketLink::SettleSeconds);
    // The client is not idle while the stall is held: frames go on until the link's reply has come.
    for (const auto limit = std::chrono::steady_clock::now() + 10s;
         !Data().pMarketHolds.empty() && std::chrono::steady_clock::now() < limit;) {
        std::this_thread::sleep_for(5ms);
        Step();
    }
    ASSERT_TRUE(Data().pMarketHolds.empty());
    slow.Release();
    Answer();
    EXPECT_EQ(Slots(), FirstSlots + 1);
    EXPECT_EQ(SlotPrice(), "200");

    Trade("AddSlot");
    EXPECT_EQ(Data().pGems, 0);
    Press("Close");
    EXPECT_EQ(Tally(seller), (Wealth{100, 300, 0}));
}

struct ShownCase {
    Kind trade;
    /// Once the hold is settled, on the screen left open; none for nothing.
    const char* shown;
    const char* gone;
    const char* offered;
};

class SettledBehindAnOpenScreen : public ScreenLeftOpen, public testing::WithParamInterface<ShownCase> {};

TEST_P(SettledBehindAnOpenScreen, ShowsTheSettledStallBeforeItsNextPress) {
    const ShownCase& test = GetParam();
    const std::string seller = DataFolder();
    const TempFolder buyer;
    PressAndReopen(test.trade, buyer.Path());
    LandAndAsk();
    Answer();
    EXPECT_TRUE(Data().pMarketHolds.empty());
    if (test.shown) {
        EXPECT_TRUE(Shows(test.shown));
    }
    if (test.gone) {
        EXPECT_FALSE(Shows(test.gone));
    }
    EXPECT_FALSE(CanPress("購入")) << "the listing is sold, or none is to be bought";
    if (test.offered)
        Trade(test.offered);
    ReadMessages();
    Press("Close");
    EXPECT_EQ(Tally(seller) + Tally(buyer.Path()), (Wealth{190, 0, test.trade == Kind::Purchase ? 10 : 5}));
}

INSTANTIATE_TEST_SUITE_P(NetworkTrades, SettledBehindAnOpenScreen,
                         testing::Values(ShownCase{Kind::Listing, "Total: 100G", nullptr, "回収"},
                                         ShownCase{Kind::Collect, nullptr, "Total: 100G", nullptr},
                                         ShownCase{Kind::Purchase, "売り切れ", nullptr, nullptr}),
                         [](const testing::TestParamInfo<ShownCase>& info) {
                             return std::string(KindNames[static_cast<int>(info.param.trade)]);
                         });

TEST_F(NetworkTrades, CollectedGoodsThatNoLongerFitWaitForRoomAcrossARestart) {
    const std::string seller = DataFolder();
    const std::int64_t stack = Master::Resource::Stacknum[Resource::Iron];
    Open(Stall());
    List(Give(Resource::Iron, 5), 20, 5);
    Answer();
    HoldReplies(true);
    Press("回収");
    PerGame<HttpClient>().WaitUntilIdle();
    FillBags();
    Data().RemoveItem(Bag()->GetItems().back());
    Give(Resource::Iron, stack - 2);
    HoldReplies(false);
    Answer();
    EXPECT_THAT(ReadMessages(), HasSubstr("残りは空きができてから受け取ります"));
    EXPECT_EQ(CountOf(Resource::Iron), stack);

    PlayAs(seller);
    const std::vector<GameItemPtr> items = Bag()->GetItems();
    Data().RemoveItem(*std::ranges::find_if(
        items, [](const GameItemPtr& item) { return item->Is(Category::Resource, Resource::Stone); }));
    Step();
    EXPECT_EQ(CountOf(Resource::Iron), stack + 3);
    EXPECT_EQ(Tally(seller), (Wealth{90, 0, stack + 3}));
}

TEST(SettleWait, OutlastsTheGamesTimeOutAndTheServersDeadline) {
    EXPECT_GE(std::chrono::seconds(MarketLink::SettleSeconds),
              HttpClient::DefaultTimeout + Market::HttpsListener::DefaultRequestDeadline + 1s);
}

} // namespace
} // namespace Deepcall::Testing
