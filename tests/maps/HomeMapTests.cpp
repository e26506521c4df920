/*
 * Checks the home map at every level from 1 to 12, as buildings appear and replace their
 * construction sites. The Buildings table says at which levels a building's layers show, and
 * freeAt hides the layers of the others. The resulting terrain is the measure for what the party
 * can reach, for the colliders the running game builds, and for where building is allowed.
 */
#include "maps/Terrain.hpp"
#include "support/Game.hpp"
#include "world/spawn/SpawnStones.hpp"

#include <gmock/gmock.h>

namespace Deepcall::Testing {
namespace {

using testing::IsEmpty;

constexpr int LastLevel = 12;
constexpr Point Start{50, 68};
constexpr Point Stair{50, 60};

struct Building {
    // These layers show and hide together, and each must hold at least one cell.
    std::vector<std::string> layers;
    int firstLevel;
    int lastLevel;
    /// Keeper, counter and customer of a building.
    Points service;
    Points open;
};

// clang-format off
const Building Buildings[]{
    {{"shop_construct"},               2,  2,         {},                             {{58, 65}}},
    {{"shop", "shop_over"},            3,  LastLevel, {{56, 65}, {55, 65}, {54, 65}}, {}},
    {{"house_construct"},              4,  4,         {},                             {{43, 64}}},
    {{"buyer", "buyer_over"},          6,  LastLevel, {{56, 76}, {55, 76}, {54, 76}}, {}},
    {{"bar_construct"},                7,  7,         {},                             {{42, 76}}},
    {{"bar", "bar_over", "bar_over2"}, 8,  LastLevel, {{42, 78}, {42, 79}, {42, 80}}, {{36, 80}, {39, 83}, {38, 86}}},
    {{"alchemy", "alchemy_over"},      9,  LastLevel, {{56, 82}, {55, 82}, {54, 82}}, {}},
    {{"blacksmith", "blacksmith_over"}, 10, LastLevel, {{56, 88}, {55, 88}, {54, 88}}, {}},
};
// clang-format on

class HomeMap : public testing::Test {
protected:
    static bool shows(const Building& building_, int level_) {
        // Both ends count, so a construction site whose two levels are equal shows for exactly one
        // level.
        return level_ >= building_.firstLevel && level_ <= building_.lastLevel;
    }

    Terrain freeAt(int level_) const {
        std::set<std::string> hidden;
        for (const Building& building : Buildings) {
            // At level 7 the shop, the buyer and the bar's construction site stay; the finished
            // bar, among others, is hidden.
            if (!shows(building, level_))
                hidden.insert(building.layers.begin(), building.layers.end());
        }
        return {map, hidden};
    }

    Points treeCells() const {
        Points cells;
        // One marked cell stands for a larger tree: (10, 20) blocks from (10, 19) to (11, 20).
        for (const Point tree : CellsOf(map, "tree"))
            std::ranges::copy(Block({tree.x, tree.y - 1}, {tree.x + 1, tree.y}), std::back_inserter(cells));
        return cells;
    }

    static Points stoneCells() {
        Points cells;
        // Entry 0 of the stone table belongs to the home map; the fixed floors use the entries
        // from 1.
        for (const auto& row : Spawn::Stones[0])
            cells.push_back({row.x, row.y});
        return cells;
    }

    void expectUsable(const Building& building_, const Terrain& free_, const Terrain& reached_) const {
        for (const std::string& layer : building_.layers)
            EXPECT_THAT(CellsOf(map, layer), testing::Not(IsEmpty())) << layer;
        // Comes before the early return, because construction sites have open cells but no
        // service.
        EXPECT_THAT(reached_.Lacking(building_.open), IsEmpty());
        if (building_.service.empty())
            return;
        // The keeper's cell must be free but need not be reached, the counter must be solid, and
        // the customer's cell must be within the party's reach.
        EXPECT_TRUE(free_.Has(building_.service[0]));
        EXPECT_FALSE(free_.Has(building_.service[1]));
        EXPECT_TRUE(reached_.Has(building_.service[2]));
    }

    const MapFile map = LoadBakedMap("field", "field");
    const Points plaza = Block({46, 61}, {54, 70});
    const Points housePlot = Block({38, 61}, {45, 68});
};

TEST_F(HomeMap, EveryPlaceOfTheStoryIsInReachAtEveryLevel) {
    for (int level = 1; level <= LastLevel; ++level) {
        SCOPED_TRACE(level);
        const Terrain free = freeAt(level);
        // Trees and stones stand in the way, so they are taken out before the flood, which needs
        // passages two cells wide.
        const Terrain reached = free.Without(treeCells()).Without(stoneCells()).Reach(Start, 2);
        ExpectClosed(map, free, Start);
        for (const Points& cells : {plaza, housePlot, Block(Stair, {50, 88}), Points{{47, 58}}})
            EXPECT_THAT(reached.Lacking(cells), IsEmpty());
        // Checked against free, because reached no longer contains these cells. Each tree and
        // stone must stand on open ground and have a reached cell beside it.
        EXPECT_THAT(free.Lacking(treeCells()), IsEmpty());
        EXPECT_THAT(free.Lacking(stoneCells()), IsEmpty());
        EXPECT_THAT(reached.NotBeside(CellsOf(map, "tree")), IsEmpty());
        EXPECT_THAT(reached.NotBeside(stoneCells()), IsEmpty());
        for (const Building& building : Buildings) {
            if (shows(building, level))
                expectUsable(building, free, reached);
        }
    }
}

TEST_F(HomeMap, IsBuiltWithCollidersExactlyOnTheSolidTilesOfItsLevel) {
    Game game;
    game.Start();
    for (int level = 1; level <= LastLevel; ++level) {
        // Set before the jump, so that the map is compared in the state of this level.
        Game::Data().pFieldLevel = level;
        game.JumpTo(0, Start.x, Start.y);
        // Trees and stones are not taken out here: their cells count as open in the built map.
        EXPECT_EQ(OpenCellsOf(*Game::Director().pMapLoader), freeAt(level).Cells()) << level;
    }
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

TEST_F(HomeMap, CanBeBuiltOnWithoutWallingInTheStairOrAStone) {
    // Ends the test if a layer is absent, before the pointer to "ground" is followed below.
    for (const char* layer : {"ground", "ground_over", "wall", "wall_over"})
        ASSERT_TRUE(map.GetLayerWithName(layer)) << layer;
    EXPECT_EQ(map.GetLayerWithName("ground")->pYnum, 100);
    EXPECT_EQ(CellsOf(map, "downstair"), Points{Stair});
    EXPECT_GE(CellsOf(map, "tree").size(), 25u);

    // With every finished building standing, the cells marked cant_lockdown are ruled out as well.
    const Terrain buildable = freeAt(LastLevel).Without(CellsOf(map, "cant_lockdown"));
    EXPECT_THAT(buildable.Lacking(housePlot), IsEmpty());
    // Getting the whole list back means that not one of its cells can be built on, which is
    // stricter than finding some cell blocked.
    for (const Points& cells : {plaza, Around(Stair, 1), stoneCells()})
        EXPECT_EQ(buildable.Lacking(cells), cells);
}

} // namespace
} // namespace Deepcall::Testing
