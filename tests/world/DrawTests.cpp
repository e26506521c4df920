/*
 * Checks what deep chests, camps and dragon holes hold by scripting the random numbers they draw.
 * Scripted numbers are used up in order, so a result shows which draw decided it, and a count of
 * those left over shows whether any was skipped. The functions are called directly, without a map
 * to walk on.
 */
#include "engine/base/Random.hpp"
#include "support/Stage.hpp"
#include "world/map/MapInfo.hpp"
#include "world/spawn/CampDraws.hpp"
#include "world/spawn/ChestDraws.hpp"

#include <gtest/gtest.h>

namespace Deepcall::Testing {
namespace {

using Resource = Master::Resource::Type;

class DrawTest : public testing::Test {
    Stage mStage;
};

// A first draw below 200 gives the floor's own band, which is 11 at floor 60 and 12 at 61.
// Otherwise a draw below 100 gives the band before it, and the next such draw the one before that.
// If all miss, a last draw picks the band itself, here 3. Floor 400 yields 18 after one step down,
// so the bands stop rising at 19.
TEST_F(DrawTest, ADeepChestFavoursTheLastThreeBands) {
    struct Case {
        int floor;
        std::initializer_list<double> draws;
        int band;
    };
    const Case cases[]{{60, {199}, 11},
                       {61, {199}, 12},
                       {61, {200, 99}, 11},
                       {61, {200, 100, 99}, 10},
                       {61, {200, 100, 100, 3}, 3},
                       {400, {200, 99}, 18}};
    for (const Case& chest : cases) {
        Random::Rules().Script(chest.draws);
        EXPECT_EQ(DrawDeepChest(chest.floor), Master::Treasure::GeneralTypes[chest.band]) << chest.floor;
        EXPECT_EQ(Random::Rules().ScriptedLeft(), 0u);
    }
}

TEST_F(DrawTest, ACampsStockFollowsTheDepthAndTheClimate) {
    struct Case {
        int floor;
        bool flame;
        bool ice;
        std::string_view prices; ///< Of all that can be on offer; a star marks gems.
    };
    const Case cases[]{{31, false, false, "50 100 5* "},
                       {32, false, false, "50 100 5* 30* 60* 150* "},
                       {36, false, false, "50 100 300 5* 30* 60* 150* "},
                       {76, false, false, "50 300 5* 30* 60* 150* "},
                       {77, true, false, "50 300 300 5* 5* 60* 30* 60* 150* "},
                       {87, false, true, "50 300 500 300 5* 5* 40* 30* 60* 150* "}};
    for (const Case& camp : cases) {
        // Each price in the list ends with a space, so the spaces count the articles. A 0 is
        // scripted for each, which puts everything possible on offer.
        for (auto articles = std::ranges::count(camp.prices, ' '); articles > 0; --articles)
            Random::Rules().Script({0});
        MapInfo info;
        DrawDragonShop(info, camp.floor, camp.flame, camp.ice);
        std::string prices;
        for (std::size_t row = 0; row < info.pDragonShopPrice.size(); ++row)
            prices += std::to_string(info.pDragonShopPrice[row]) + (info.pDragonShopPriceType[row] != 0 ? "* " : " ");
        EXPECT_EQ(prices, camp.prices) << camp.floor;
    }
}

// Three draws serve four calls, as a hole without flame or ice takes none. In the others 49 still
// gives the rarer stone and 50 gives iron.
TEST_F(DrawTest, OnlyAHoleInFlameOrIceCanHoldMoreThanIron) {
    Random::Rules().Script({49, 49, 50});
    EXPECT_EQ(DrawDragonHole(false, false), Resource::Iron);
    EXPECT_EQ(DrawDragonHole(true, false), Resource::LavaStone);
    EXPECT_EQ(DrawDragonHole(false, true), Resource::IceStone);
    EXPECT_EQ(DrawDragonHole(true, false), Resource::Iron);
}

} // namespace
} // namespace Deepcall::Testing
