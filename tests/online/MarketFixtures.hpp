#pragma once

#include "core/Floors.hpp"
#include "engine/net/HttpClient.hpp"
#include "masterdata/SW.hpp"
#include "online/screens/CanvasAdBoard.hpp"
#include "online/screens/CanvasSeller.hpp"
#include "online/screens/CanvasShopkeeper.hpp"
#include "support/TestMarket.hpp"
#include "support/UiTest.hpp"

#include <fmt/format.h>

namespace Deepcall::Testing {

class MarketScreens : public UiTest {
protected:
    static CanvasShopkeeper& Stall() { return *Director().pCanvasShopkeeper; }

    /// Lets every request under way, and those that follow from it, finish.
    void Answer() {
        do {
            PerGame<HttpClient>().WaitUntilIdle();
            Step();
        } while (!Stall().pLink->IsIdle());
    }

    void Open(MarketScreen& screen) {
        screen.Show();
        Answer();
    }

    /// Through the picker and the price dialog, up to the press that sends the request.
    void List(const GameItemPtr& goods, int price, int count) {
        Press("出品");
        Choose(goods);
        Press("選択");
        for (int step = 1; step < price; ++step)
            Press("PriceUp");
        for (int step = 1; step < count; ++step)
            Press("NumUp");
        Press("出品する");
    }

    void Trade(std::string_view button) {
        Press(button);
        Answer();
    }

    /// Keeps replies from reaching the game.
    static void HoldReplies(bool held) { Stall().pLink->SetEnabled(!held); }

    /// A held trade, after its stall has been asked for again once the server can no longer act on it.
    void AnswerHeld() {
        Elapse(MarketLink::SettleSeconds);
        Wait(MarketLink::RecheckSeconds);
        Answer();
    }

    static std::string Row(Resource kind, int price, int count, int advert = 0) {
        return fmt::format(R"({{"i":"0","sid":"7","si":"1","it":"3","id":"{}","p":"{}","n":"{}","bi":"0","ad":"{}"}})",
                           static_cast<int>(kind), price, count, advert);
    }
    static std::string StallOf(const std::string& rows, int boxnum = 3) {
        return fmt::format(R"({{"r":"100","d":{{"boxnum":"{}","rows":[{}]}}}})", boxnum, rows);
    }
};

class RealMarket : public MarketScreens {
protected:
    void SetUp() override {
        MarketScreens::SetUp();
        PerGame<ServerEndpoint>() = pMarket.Endpoint();
    }

    /// Quits, without saving, and starts the game whose save lies in that folder.
    void PlayAs(const std::string& folder) {
        pOptions.dataFolder = folder;
        Start();
        PerGame<ServerEndpoint>() = pMarket.Endpoint();
    }

    /// Through the advert board to the home of the player who listed last.
    void VisitSeller() {
        SW::Set(SW::Index::TransmageStatus, SW::Transmage::Appeared);
        Data().pHasReturnStone = true;
        Open(*Director().pCanvasAdBoard);
        Press("訪ねる");
        Wait(1);
        Answer();
        Settle();
        Open(*Director().pCanvasSeller);
    }

    /// With one stall slot sold out of it, and its goods gone, for a buyer in `buyer_`.
    void ListForABuyer(const std::string& buyer_, std::int64_t price_, std::int64_t count_) {
        Open(Stall());
        List(Give(Resource::Iron, count_), static_cast<int>(price_), static_cast<int>(count_));
        Answer();
        Press("Close");
        PlayAs(buyer_);
    }

    TestMarket pMarket;
};

} // namespace Deepcall::Testing
