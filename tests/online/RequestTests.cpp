/*
 * Sends real requests through `PendingRequest` and the game's `HttpClient`, and checks both what
 * goes out and what comes back. Most tests talk to a `ScriptedServer`, which answers from a queue
 * and records what it received; the trading test points the same endpoint at a `TestMarket`
 * instead. Parameters such as the tokens, gold and home layout are taken from the game's data, so
 * tests set `pData` before they send. The outcome is fetched by polling, as the request runs on
 * another thread.
 */
#include "core/state/GameContainer.hpp"
#include "core/state/GameData.hpp"
#include "core/state/GameItem.hpp"
#include "engine/base/Debug.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/scene/PerGame.hpp"
#include "online/api/APIAdList.hpp"
#include "online/api/APIAddBoxnum.hpp"
#include "online/api/APIBuy.hpp"
#include "online/api/APICorrect.hpp"
#include "online/api/APIGetMap.hpp"
#include "online/api/APIListOther.hpp"
#include "online/api/APIRefresh.hpp"
#include "online/api/APIRegist.hpp"
#include "online/api/APISell.hpp"
#include "online/api/APIUpdateProp.hpp"
#include "online/api/HomeLayout.hpp"
#include "online/api/PendingRequest.hpp"
#include "support/Game.hpp"
#include "support/ScriptedServer.hpp"

#include <gmock/gmock.h>

namespace Deepcall::Testing {
namespace {

using namespace std::chrono_literals;
using Master::Item::Category;
using testing::HasSubstr;
using testing::Not;

// Launches a game and directs its requests to a scripted server. The members depend on each other
// from top to bottom, so their order of declaration is also the order of set-up.
class Request : public testing::Test {
protected:
    /// Polls as a screen does, so that nothing but the hand-over orders the two threads.
    template <class API>
    static RequestOutcome Await(PendingRequest<API>& request) {
        // The loop has no deadline of its own: it ends when the request reports an outcome, which
        // for a silent server means the client's timeout.
        for (;; std::this_thread::sleep_for(1ms)) {
            if (const auto outcome = request.TakeOutcome(); outcome != RequestOutcome::None)
                return outcome;
        }
    }

    /// The data of the reply, which must be a success.
    template <class API>
    static auto Succeed(const auto&... args) {
        // The request lives just for this call, so the data is returned by value. Requests whose
        // reply has no `d` make this a function returning nothing. The checks are `EXPECT`s, so
        // after a failure the caller still gets whatever data there is.
        PendingRequest<API> request;
        request.Send(args...);
        EXPECT_EQ(Await(request), RequestOutcome::Replied);
        EXPECT_EQ(request.Reply().r, ResultCode::Success);
        if constexpr (requires { request.Reply().d; })
            return request.Reply().d;
    }

    template <class API>
    std::string TargetOf(const auto&... args) {
        // Code 900 is no success, so the reply needs no data and the same text serves every kind
        // of request. It still counts as `Replied`, since the server did answer.
        pScripted.QueueReply(R"({"r":"900"})");
        PendingRequest<API> request;
        request.Send(args...);
        EXPECT_EQ(Await(request), RequestOutcome::Replied);
        const std::string sent = pScripted.Received().back();
        // Keeps the method and target of the request line, and drops the HTTP version and the
        // headers.
        return sent.substr(0, sent.find(" HTTP/"));
    }

    GameItem& Place(Category category, int model, float x, float y) {
        // The item is created as a plain addon on the house floor, and then its category, model
        // and place are overwritten. Callers get a reference so that they can set further fields.
        const auto item = GameItem::CreateWithAddonNoStack(251, 1, pData.GetHouseFloorContainer());
        item->pCategory = category;
        item->pModel = model;
        item->pLocation = {x, y, 0};
        return *item;
    }

    // Runs from the initializer of `pData`, so the game is launched before the members below it
    // are set up.
    GameData& launch() {
        pGame.Launch();
        return Game::Data();
    }

    Game pGame;
    GameData& pData = launch();
    ScriptedServer pScripted;
    // The assignment on the right runs first and yields the per-game object itself, to which the
    // reference is bound. Assigning to `pEndpoint` in a test therefore changes where the next
    // requests go.
    ServerEndpoint& pEndpoint = PerGame<ServerEndpoint>() = pScripted.Endpoint();
};

TEST_F(Request, EachOperationSendsItsParametersInOrder) {
    // Sent before a token is set: the parameter stays in the target with an empty value.
    EXPECT_EQ(TargetOf<APIList>(), "GET /api1/R0102?ov=1&av=2&at=");
    pData.pAccessToken = "A";
    pData.pRefreshToken = "R";
    pData.pMaxFloor = 7;
    pData.pFieldLevel = 2;
    // Gold is above the 32-bit range and gems are negative, so narrowing or an unsigned type would
    // change the text that is sent.
    pData.pGold = 5'000'000'000;
    pData.pGems = -4;
    pData.pCurrentAvatar = Master::Avatar::Type::HeroArcher;
    // The name travels as percent-encoded UTF-8, three bytes for the first character, and the
    // space becomes a plus sign.
    EXPECT_EQ(TargetOf<APIRegist>("勇 a"), "GET /api1/R0001?ov=1&av=2&n=%e5%8b%87+a");
    EXPECT_EQ(TargetOf<APIRefresh>(), "GET /api1/R0003?ov=1&av=2&rt=R");
    EXPECT_EQ(TargetOf<APIUpdateProp>(),
              "GET /api1/R0010?ov=1&av=2&at=A&mf=7&fl=2&gd=5000000000&gm=-4&avt=3&ld=%7b%22items%22%3a%5b%5d%7d");
    EXPECT_EQ(TargetOf<APIAddBoxnum>(), "GET /api1/R0011?ov=1&av=2&at=A");
    EXPECT_EQ(TargetOf<APISell>(1, 2, 3, 4, 5), "GET /api1/R0100?ov=1&av=2&at=A&bi=1&it=2&id=3&p=4&n=5");
    EXPECT_EQ(TargetOf<APICorrect>(1), "GET /api1/R0101?ov=1&av=2&at=A&bi=1");
    EXPECT_EQ(TargetOf<APIAdList>(), "GET /api1/R0103?ov=1&av=2&at=A");
    EXPECT_EQ(TargetOf<APIGetMap>(1), "GET /api1/R0105?ov=1&av=2&at=A&si=1");
    EXPECT_EQ(TargetOf<APIListOther>(1), "GET /api1/R0106?ov=1&av=2&at=A&si=1");
    EXPECT_EQ(TargetOf<APIBuy>(1, 2), "GET /api1/R0107?ov=1&av=2&at=A&id=1&gd=2");
}

TEST_F(Request, TheLayoutTellsPlacesAndWhatEquipmentShows) {
    // This id adds no entry: the expected layout has just the three items placed below.
    pData.GetHouseFloorContainer()->pItemIds.push_back(999);
    // Fractions are cut off, not rounded: 12.9 is written as 12 and 30.2 as 30.
    Place(Category::Addon, 251, 12.9f, 30.2f);
    GameItem& sword = Place(Category::Weapon, 2, 3, 4);
    sword.pEnhanceLevel = 5;
    sword.pBackEnhanceLevel = 1;
    sword.pSlotNum = 2;
    sword.pSouls = {Master::Enemy::Type{7}};
    sword.pAttrKeys = {GameItem::Attr{3}, GameItem::Attr{5}};
    sword.pAttrVals = {10, 20};
    // Gets the same souls as the sword, yet its `so` is expected to be empty, while the sword's
    // lists 7.
    Place(Category::Acc, 1, 5, 6).pSouls = sword.pSouls;
    EXPECT_EQ(WriteHomeLayout(pData),
              R"({"items":[{"tp":4,"id":251,"cn":1,"x":12,"y":30},)"
              R"({"tp":5,"id":2,"cn":1,"x":3,"y":4,"lv":5,"blv":1,"sn":2,"so":[7],"pk":[3,5],"pv":[10,20]},)"
              R"({"tp":9,"id":1,"cn":1,"x":5,"y":6,"lv":0,"blv":0,"sn":0,"so":[],"pk":[],"pv":[]}]})");
}

TEST_F(Request, TwoPlayersTradeAndVisitAHomeOfFiveThousandObjects) {
    TestMarket market;
    // From here on the requests reach a real market, so the order of the steps matters: register,
    // upload, sell, then buy and collect.
    pEndpoint = market.Endpoint();
    const auto seller = Succeed<APIRegist>("売り 手");
    pData.pAccessToken = seller.at;
    pData.pRefreshToken = seller.rt;
    pData.pCurrentAvatar = Master::Avatar::Type::HeroWitch;
    for (int i = 0; i < 5000; ++i) {
        // Spreads the objects over a grid 100 wide, with the index as attack value. Number 4999
        // lands on x 99, y 49, which the visitor checks below as the last object.
        const int row = i / 100;
        Place(Category::Weapon, 1, i % 100, row).SetAndAddAttr(GameItem::Attr::Atk, i);
    }
    Succeed<APIUpdateProp>();
    Succeed<APIAddBoxnum>();
    // Slot 3 is the last of four, counting from 0, so it goes with the slot added just before.
    // Five pieces at 40 make the 200 that the buyer pays and the seller collects.
    EXPECT_EQ(Succeed<APISell>(3, 3, 6, 40, 5).SlotCount(), 4);

    // Replacing the access token turns the same game into the buyer. The seller's refresh token
    // stays in `pData`, and `APIRefresh` uses it further down to become the seller again.
    pData.pAccessToken = Succeed<APIRegist>("買い手").at;
    const auto advert = Succeed<APIAdList>().rows.at(0);
    EXPECT_EQ(advert.sn, "売り 手");
    EXPECT_EQ(advert.SellerAvatar(), Master::Avatar::Type::HeroWitch);
    const auto home = Succeed<APIGetMap>(advert.SellerId()).items;
    ASSERT_EQ(home.size(), 5000u);
    EXPECT_EQ(home.back().x + " " + home.back().y + " " + home.back().pv.at(0), "99 49 4999");
    const auto bought = Succeed<APIBuy>(Succeed<APIListOther>(advert.SellerId()).rows.at(0).SaleId(), 200).item;
    EXPECT_EQ(std::tuple(bought.Category(), bought.Model(), bought.Total()), std::tuple(Category::Resource, 6, 200));

    pData.pAccessToken = Succeed<APIRefresh>().at;
    EXPECT_TRUE(Succeed<APIList>().rows.at(0).IsSold());
    const auto takings = Succeed<APICorrect>(3);
    EXPECT_EQ(takings.Price() * takings.Count(), 200);
}

TEST_F(Request, EveryKindOfTroubleFailsWithoutATokenInTheLog) {
    pData.pAccessToken = "SECRET";
    // The replies are queued in the order of the names in the loop below: status, not JSON, no
    // data, not HTTP. They are then used up, so the fifth request meets silence.
    pScripted.QueueReply(R"({"r":"100","d":{"boxnum":"3"}})", 500);
    pScripted.QueueReply("<html>at=SECRET</html>");
    pScripted.QueueReply(R"({"r":"100"})");
    pScripted.QueueBytes("at=SECRET\r\n\r\n");
    std::string log;
    // The sink captures the local `log` by reference, so the former sink is put back before the
    // test ends.
    const auto sink = Debug::SetSink([&log](Debug::Level, std::string_view line) { log += line; });

    PendingRequest<APIList> request;
    const auto expectFailure = [&](const char* trouble) {
        request.Send();
        EXPECT_EQ(Await(request), RequestOutcome::Failed) << trouble;
    };
    for (const auto* trouble : {"status", "not JSON", "no data", "not HTTP"})
        expectFailure(trouble);
    PerGame<HttpClient>().SetTimeout(200ms);
    expectFailure("silence");
    // If this reply got through it would count as `Replied`, so a failure shows that the
    // fingerprint stopped the request.
    pScripted.QueueReply(R"({"r":"302"})");
    pEndpoint.fingerprint = "";
    expectFailure("another certificate");
    pEndpoint.address = "";
    expectFailure("no address");

    Debug::SetSink(sink);
    // Shows that the sink did receive the failures; an empty log would pass the next check for no
    // reason.
    EXPECT_THAT(log, HasSubstr("exception : "));
    EXPECT_THAT(log, Not(HasSubstr("SECRET")));
}

TEST_F(Request, ASecondPressSendsNothingUntilTheOutcomeIsTaken) {
    // Two replies are ready, so a second request would be answered if it were sent.
    pScripted.QueueReply(R"({"r":"100"})");
    pScripted.QueueReply(R"({"r":"100"})");
    PendingRequest<APIAddBoxnum> request;
    for (int press = 0; press < 2; ++press) {
        request.Send();
        // Waits until the first request has finished, but leaves its outcome untaken. The second
        // press thus meets a request that is done yet still blocks a new one.
        PerGame<HttpClient>().WaitUntilIdle();
    }
    EXPECT_EQ(pScripted.Received().size(), 1u);
    EXPECT_EQ(request.TakeOutcome(), RequestOutcome::Replied);
    EXPECT_EQ(request.TakeOutcome(), RequestOutcome::None);
}

TEST_F(Request, ADestroyedOrRestartedRequestDoesNotReportItsEarlierStart) {
    PerGame<HttpClient>().SetTimeout(500ms);
    std::string reports;
    const auto report = [&reports](char mark) { return [&reports, mark] { reports += mark; }; };
    // The temporary is destroyed at the end of this statement, right after the call starts.
    // Nothing is queued on the server, so each call can end by timeout at best, and both of its
    // callbacks add the same mark. Only `c`, whose object still exists and was not started again,
    // may report.
    APIList().Call(report('a'), report('a'));
    APIList reused;
    reused.Call(report('b'), report('b'));
    reused.Call(report('c'), report('c'));
    PerGame<HttpClient>().WaitUntilIdle();
    EXPECT_EQ(reports, "c");
}

} // namespace
} // namespace Deepcall::Testing
