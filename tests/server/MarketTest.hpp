/*
 * A test fixture that starts a server of its own, registers two players and gives tests short ways
 * to ask for something and read the reply. A question goes from Target, which builds the path,
 * through Fetch, which starts it and waits for the client to be idle, to a reply whose members
 * CodeOf and DataOf pick out. Start alone returns without waiting, for tests that act while a
 * request is under way. A reply that can't be read throws, so a test doesn't go on with made-up
 * values.
 */
#pragma once

#include "engine/net/HttpClient.hpp"
#include "engine/net/Url.hpp"
#include "engine/storage/JsonValue.hpp"
#include "server/FromAddress.hpp"
#include "support/TestMarket.hpp"

#include <gtest/gtest.h>

namespace Deepcall::Testing {

/// Speaks to a real server over TLS, in the words of the wire.
class MarketTest : public testing::Test {
public:
    /// A home of so many pots, one to a cell, as the game uploads it.
    static std::string HomeOf(int objects) {
        std::string items;
        // Cells are filled row by row, 100 to a row: object 250 stands at x 50, y 2. From object
        // 10,000 on the cells repeat.
        for (int i = 0; i < objects; ++i)
            items += fmt::format(R"({}{{"tp":4,"id":1,"cn":1,"x":{},"y":{}}})", i ? "," : "", i % 100, i / 100 % 100);
        return fmt::format(R"({{"items":[{}]}})", items);
    }

protected:
    struct Player {
        std::string at;
        std::string rt;
    };

    static constexpr std::int64_t Hour = 3600;
    static constexpr std::int64_t Day = 24 * Hour;

    /// `response` is filled by the time the client is idle.
    void Start(std::string_view target, Engine::HttpResponse& response) {
        // The server is known by its certificate's fingerprint alone. `response` is held by
        // reference, so it must outlive the request.
        pClient.Get(
            pMarket.Endpoint().address + std::string(target),
            [this](const auto& certificate) { return certificate.fingerprint == pMarket.Endpoint().fingerprint; },
            [&response](const auto& arrived) { response = arrived; });
    }

    Engine::HttpResponse Fetch(std::string_view target) {
        Engine::HttpResponse response;
        Start(target, response);
        pClient.WaitUntilIdle();
        return response;
    }

    static std::string Target(const Player& player, std::string_view code, std::string_view params = "") {
        // There is no leading slash, as the target is appended to the endpoint's address. Without
        // `params` it ends in a bare "&".
        return fmt::format("api1/{}?ov=1&av=2&at={}&{}", code, player.at, params);
    }

    std::string Ask(const Player& player, std::string_view code, std::string_view params = "") {
        const auto response = Fetch(Target(player, code, params));
        // A failed request is noted but doesn't end the test here; its body is still returned, and
        // CodeOf throws if that holds no "r".
        EXPECT_EQ(response.error, "");
        return response.body;
    }

    Player Register(std::string_view name) { return playerOf(Fetch(registration(name)).body); }
    /// From the address 127.0.0.`last`, whose share the account's homes and adverts then take.
    Player RegisterFrom(std::string_view name, int last) {
        return playerOf(FetchFrom(pMarket.Port(), last, registration(name)));
    }

    /// Lists three stones at 40 gold each.
    void ListStones(const Player& player, int slot) {
        EXPECT_EQ(CodeOf(Ask(player, "R0100", fmt::format("bi={}&it=3&id=1&p=40&n=3", slot))), "100");
    }

    static std::string Profile(std::string_view layout, int portrait = 1) {
        // Only the layout is escaped, since its quotes and braces are JSON inside a query.
        return fmt::format("mf=9&fl=2&gd=0&gm=0&avt={}&ld={}", portrait, Engine::Url::Escape(layout));
    }

    static std::string CodeOf(std::string_view reply) { return memberOf(reply, "r").text; }
    static Engine::Json::Value DataOf(std::string_view reply) { return memberOf(reply, "d"); }
    static std::string Success(std::string_view data) { return fmt::format(R"({{"r":"100","d":{}}})", data); }

    /// One field of every row, separated by spaces.
    static std::string ColumnOf(std::string_view reply, std::string_view key) {
        const auto data = DataOf(reply);
        std::string column;
        // Stalls 0, 1 and 2 give "0 1 2"; no rows give an empty string.
        for (const auto& row : data.Find("rows")->children)
            column += (column.empty() ? "" : " ") + row.Find(key)->text;
        return column;
    }

    // The order of these members matters: registering needs the server and the client, so both
    // come before the players, and Ann comes before Bob to be user 1. At the end the client goes
    // before the server.
    TestMarket pMarket;
    Engine::HttpClient pClient;
    /// Users 1 and 2.
    Player pAnn = Register("Ann");
    Player pBob = Register("Bob");

private:
    static std::string registration(std::string_view name) {
        return "api1/R0001?ov=1&av=2&n=" + Engine::Url::Escape(name);
    }
    static Player playerOf(std::string_view registered) {
        const auto data = DataOf(registered);
        return {data.Find("at")->text, data.Find("rt")->text};
    }

    static Engine::Json::Value memberOf(std::string_view reply, std::string_view key) {
        const auto root = Engine::Json::Value::Parse(reply);
        if (!root || !root->Find(key))
            throw std::runtime_error(fmt::format("no {} in the reply '{}'", key, reply));
        // Returned as a copy, because the parsed reply ends with this call.
        return *root->Find(key);
    }
};

} // namespace Deepcall::Testing
