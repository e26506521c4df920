#pragma once

#include "masterdata/SW.hpp"
#include "story/Player.hpp"
#include "support/StageTest.hpp"

namespace Deepcall::Testing {

using enum SW::Index;
using testing::HasSubstr;

/// A new game, and the first chapters, which every way of playing shares.
class StoryTest : public TestOn<Player> {
protected:
    static constexpr std::string_view HeroName = "アルト";

    /// Ends at home, with the lantern in hand and the merchant gone to fetch the carpenter.
    void RescueTheMerchant() {
        GoTo(2);
        EXPECT_TRUE(Director().IsFloorUpLocked() && Director().IsFloorDownLocked());
        Hunt();
        EXPECT_THAT(TalkTo(Person::Shopkeeper), HasSubstr("助かった"));

        GoTo(0);
        EXPECT_THAT(TalkTo(Person::Shopkeeper), HasSubstr("ランタン、オイル、お金をうけとった"));
        EXPECT_TRUE(Data().pHasLanternNormal);
        TalkTo(Person::Shopkeeper);
        EXPECT_EQ(SW::Get(ShopkeeperStatus), SW::Shopkeeper::CollectShopRes);
    }

    /// Takes the iron ore and the slime's glue home.
    void OrderTheShop() {
        GoTo(0);
        EXPECT_THAT(TalkTo(Person::Shopkeeper), HasSubstr("名前なんだっけ"));
        Type(std::string(HeroName));
        EXPECT_THAT(Answer("決定"), HasSubstr(HeroName));
        Settle();
        EXPECT_EQ(SW::Get(ShopkeeperStatus), SW::Shopkeeper::BuildingShop);
    }
};

} // namespace Deepcall::Testing
