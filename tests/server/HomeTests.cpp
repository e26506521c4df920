#include "server/MarketTest.hpp"

#include <cctype>
#include <optional>

namespace Deepcall::Testing {
namespace {

/// Ann's home, as Bob visits it.
class Home : public MarketTest {
protected:
    std::string Upload(std::string_view layout) { return CodeOf(Ask(pAnn, "R0010", Profile(layout))); }
    std::string Visit() { return Ask(pBob, "R0105", "si=1"); }

    /// What a visit sends of a layout: its list, with every number as text.
    static std::string VisitOf(const std::string& layout) {
        std::string items;
        for (std::size_t i = layout.find('['); i <= layout.rfind(']'); ++i) {
            const bool numeral = std::isdigit(layout[i]) || layout[i] == '-';
            if (numeral && !std::isdigit(layout[i - 1]) && layout[i - 1] != '-')
                items += '"';
            items += layout[i];
            if (numeral && !std::isdigit(layout[i + 1]))
                items += '"';
        }
        return Success(R"({"items":)" + items + "}");
    }

    /// Without TLS in between, so that what the server keeps can be seen: the market lets the database go to it.
    Market::Service& Direct() {
        if (!mService) {
            pMarket.Stop();
            mService.emplace(pMarket.DatabaseFile(), [this] { return ++mNow; });
        }
        return *mService;
    }

private:
    std::int64_t mNow = 1'700'000'000;
    std::optional<Market::Service> mService;
};

/// Five objects on every cell of the map, one on each layer, of kinds with the longest numbers: more than the game
/// places, as the cells that are not the player's hold nothing.
std::string fullestHome() {
    constexpr int Kinds[]{153, 250, 253, 60, 252};
    std::string layout = R"({"items":[)";
    for (int cell = 0; cell < 100 * 100; ++cell)
        for (const int kind : Kinds)
            layout += fmt::format(R"({}{{"tp":4,"id":{},"cn":1,"x":{},"y":{}}})", cell || kind != Kinds[0] ? "," : "",
                                  kind, cell % 100, cell / 100);
    return layout + "]}";
}

TEST_F(Home, TheFullestIsTakenAndVisitedWithEveryValueAsText) {
    const std::string layout = fullestHome();
    ASSERT_LT(Target(pAnn, "R0010", Profile(layout)).size(), Market::HttpsListener::MaxRequestBytes);
    EXPECT_EQ(Upload(layout), "100");
    EXPECT_EQ(Visit(), VisitOf(layout));

    const std::string oneMore = R"({"tp":4,"id":1,"cn":1,"x":50,"y":50},)";
    EXPECT_EQ(Upload(std::string(layout).insert(layout.find('[') + 1, oneMore)), "330");
    EXPECT_EQ(Visit(), VisitOf(layout));
}

TEST_F(Home, StoredByAnOlderServerIsStillVisited) {
    const std::string old = R"({"items":[{"tp":4,"id":251,"cn":1,"x":12,"y":30},{"tp":5,"id":2,"cn":1,"x":3,"y":4,)"
                            R"("lv":5,"blv":6,"sn":2,"so":[],"pk":[3,5],"pv":[10,9007199254740993]}]})";
    std::string costly = R"({"items":[{"tp":4,"id":1,"cn":1,"x":1,"y":1,"pv":[0)";
    for (int i = 0; i < 100'000; ++i)
        costly += ",0";
    costly += "]}]}";
    pMarket.Stop();
    {
        Market::Database database(pMarket.DatabaseFile());
        database.Run("INSERT INTO homes VALUES (1, ?), (2, ?)", old, costly);
    }
    pMarket.Start();
    EXPECT_EQ(Visit(), VisitOf(old));
    EXPECT_EQ(Ask(pAnn, "R0105", "si=2"), Success(R"({"items":[]})")) << "the game could not have made it";
}

TEST_F(Home, AskedForAgainIsTheKeptReplyUntilItChanges) {
    const auto ask = [this](const Player& player, std::string_view code, std::string_view params) {
        return Direct().Answer("/" + Target(player, code, params), "127.0.0.1");
    };
    const std::string layout = fullestHome();
    ASSERT_EQ(CodeOf(*ask(pAnn, "R0010", Profile(layout))), "100");
    const auto first = ask(pBob, "R0105", "si=1");
    EXPECT_EQ(ask(pAnn, "R0105", "si=1"), first) << "the same reply, not a copy";

    const std::string smaller = layout.substr(0, layout.find("},{") + 1) + "]}";
    ASSERT_EQ(CodeOf(*ask(pAnn, "R0010", Profile(smaller))), "100");
    EXPECT_EQ(*ask(pBob, "R0105", "si=1"), VisitOf(smaller));

    // Four more players upload the fullest home, more than is kept of them.
    ASSERT_EQ(CodeOf(*ask(pAnn, "R0010", Profile(layout))), "100");
    const std::weak_ptr<const std::string> oldest = ask(pBob, "R0105", "si=1");
    for (int user = 3; user <= 6; ++user) {
        const auto made = Direct().Answer(fmt::format("/api1/R0001?ov=1&av=2&n=P{}", user), "127.0.0.1");
        const Player player{DataOf(*made).Find("at")->text};
        ASSERT_EQ(CodeOf(*ask(player, "R0010", Profile(layout))), "100");
        EXPECT_EQ(*ask(pBob, "R0105", fmt::format("si={}", user)), *first);
    }
    EXPECT_TRUE(oldest.expired()) << "kept replies are bounded";
    EXPECT_EQ(*ask(pBob, "R0105", "si=1"), *first);
}

} // namespace
} // namespace Deepcall::Testing
