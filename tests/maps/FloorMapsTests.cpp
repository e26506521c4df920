/*
 * Checks each map below ground against its contract. The fixture loads the map, works out the free
 * cells with the cage open, and floods from the arrival to get the cells a party can reach around
 * the furniture. One parameterized test puts the expectations to these members; the other builds
 * the map and compares its colliders. Two further tests count monster kinds across the fixed
 * floors.
 */
#include "engine/base/Required.hpp"
#include "engine/path/PathGrid.hpp"
#include "maps/FloorContract.hpp"
#include "masterdata/Chaos.hpp"
#include "masterdata/Master.hpp"
#include "support/Stage.hpp"
#include "world/map/MapLoader.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Deepcall::Testing {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Kind = Master::Enemy::Type;

/// The party moves four ways and does not slide round corners.
constexpr int PassageWidth = 2;
// The kind that a key holder must show where the contract names no carrier.
constexpr int BossMark = 2;

class FloorMap : public testing::TestWithParam<FloorContract> {
protected:
    /// With the gate, the objects and a camp in place.
    Terrain furnished(const Terrain& free_) const {
        const Terrain rest = free_.Without(floor.objects).Without(CellsOf(map, "camp_dragon"));
        return floor.gate ? rest.Without(gateCells()) : rest;
    }

    Points gateCells() const {
        const auto [x, y] = Engine::Required(floor.gate);
        // A gate at (10, 20) fills the block from (9, 17) to (11, 20).
        return Block({x - 1, y - 3}, {x + 1, y});
    }

    void expectStairsAndObjectsInReach() const {
        EXPECT_EQ(CellsOf(map, "upstair"), floor.upStair);
        EXPECT_EQ(CellsOf(map, "downstair"), floor.downStair);
        EXPECT_THAT(reached.Lacking(Around(floor.arrival, 1)), IsEmpty());
        for (const Point stair : floor.downStair)
            EXPECT_THAT(free.Lacking(Around(stair, 1)), IsEmpty());
        EXPECT_THAT(reached.Lacking(floor.downStair), IsEmpty());
        EXPECT_THAT(reached.Lacking(floor.open), IsEmpty());
        // Objects are removed from the reachable terrain, so they are checked in two ways: their
        // own cells must be free, and a reached cell must lie beside each.
        EXPECT_THAT(free.Lacking(floor.objects), IsEmpty());
        EXPECT_THAT(reached.NotBeside(floor.objects), IsEmpty());
        EXPECT_THAT(reached.NotBeside(CellsOf(map, "sign")), IsEmpty());
        if (floor.gate) {
            EXPECT_THAT(free.Lacking(gateCells()), IsEmpty());
            // This is the cell just past the gate's block, from which the party faces it.
            EXPECT_TRUE(reached.Has({floor.gate->x, floor.gate->y + 1}));
        }
    }

    void expectRoomForMonsters() const {
        // ReadEnemyRows gives no rows at all when one cell is bad, so a mismatch here may come
        // from a single faulty cell.
        EXPECT_EQ(monsters.size(), CellsOf(map, "enemy").size());
        for (const EnemyRow& row : monsters) {
            // A key holder needs the widest clearing. Where the game draws the monsters, each
            // point gets more room than one with a fixed kind.
            const int radius = row.hasKey ? 3 : floor.drawsMonsters ? 2 : 1;
            EXPECT_THAT(free.Lacking(Around({row.x, row.y}, radius)), IsEmpty());
            EXPECT_TRUE(reached.Has({row.x, row.y})) << row.x << ", " << row.y;
        }
    }

    void expectCageToPartTheMap() const {
        std::vector<EnemyRow> keys = monsters;
        std::erase_if(keys, [](const EnemyRow& row) { return !row.hasKey; });
        const Points cage = CellsOf(map, "cage");
        // A cage, a list of caged cells and exactly one key go together; a map without a cage must
        // have no key either. The asserts leave only this helper, but they guard keys[0] below.
        ASSERT_EQ(cage.empty(), floor.caged.empty());
        ASSERT_THAT(keys, SizeIs(cage.empty() ? 0 : 1));
        if (cage.empty())
            return;
        const Terrain shut(map, {});
        // Here the cage stays solid. Even a party one cell wide must reach none of the caged
        // cells, so Lacking has to return the full list.
        EXPECT_EQ(shut.Reach(floor.arrival, 1).Lacking(floor.caged), floor.caged);
        EXPECT_TRUE(furnished(shut).Reach(floor.arrival, PassageWidth).Has({keys[0].x, keys[0].y}));
        EXPECT_EQ(keys[0].kind, floor.keyCarrier ? static_cast<int>(*floor.keyCarrier) : BossMark);
        // A party that comes up from below must get to the switch.
        EXPECT_THAT(shut.Reach(floor.caged.front(), PassageWidth).Lacking(floor.caged), IsEmpty());
    }

    void expectWholeCamp() const {
        // Three facings of each of three dragons, then bed, lamp and hole.
        std::multiset<int> roles;
        for (const CampRow& row : ReadCampRows(map))
            roles.insert(row.tile < 9 ? row.tile / 3 : row.tile - 6);
        EXPECT_EQ(roles, (floor.hasCamp ? std::multiset{0, 1, 2, 3, 4, 5} : std::multiset<int>{}));
        const Points cells = CellsOf(map, "camp_dragon");
        EXPECT_THAT(free.Lacking(cells), IsEmpty());
        EXPECT_THAT(furnished(free).Reach(floor.arrival, 1).NotBeside(cells), IsEmpty());
    }

    // The order of these members matters: the map needs the contract's name, and reached calls
    // furnished(), which uses floor and map as well as free.
    const FloorContract& floor = GetParam();
    const MapFile map = LoadBakedMap("dungeon", floor.name);
    const std::vector<EnemyRow> monsters = ReadEnemyRows(map, !floor.drawsMonsters);
    const Terrain free{map, {"cage"}};
    const Terrain reached = furnished(free).Reach(floor.arrival, PassageWidth);
};

TEST_P(FloorMap, FitsTheTables) {
    ExpectClosed(map, free, floor.arrival);
    expectStairsAndObjectsInReach();
    expectRoomForMonsters();
    expectCageToPartTheMap();
    expectWholeCamp();
}

TEST_P(FloorMap, IsBuiltWithCollidersExactlyOnItsSolidTiles) {
    Stage stage;
    auto& loader = GameObject::Create("MapLoader").Add<MapLoader>();
    loader.pPathGrid = &GameObject::Create("PathGrid").Add<PathGrid>();
    loader.pPathGrid->pObstacleMask = Mask::Wall;
    loader.Load("dungeon", floor.name, floor.drawsMonsters, false);
    // Only camp_obj is left out of the comparison, so the cage has to be built solid.
    EXPECT_EQ(OpenCellsOf(loader), Terrain(map, {"camp_obj"}).Cells());
    EXPECT_THAT(stage.TakeErrors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, FloorMap, testing::ValuesIn(AllFloorContracts()), testing::PrintToStringParamName());

std::vector<Kind> kindsOn(int first_floor_, int last_floor_) {
    std::vector<Kind> kinds;
    for (int floor = first_floor_; floor <= last_floor_; ++floor) {
        // Floor 7 is read from "floor007". Repeated kinds are kept, since callers count them.
        for (const EnemyRow& row : ReadEnemyRows(LoadBakedMap("dungeon", fmt::format("floor{:03}", floor)), true))
            kinds.push_back(static_cast<Kind>(row.kind));
    }
    return kinds;
}

TEST(FixedFloors, HoldEveryOrdinaryAndBossKindOfTheirRoadAndNoOther) {
    const auto kinds = kindsOn(1, Master::LastFixedFloor);
    for (int index = 0; index < Master::Enemy::Names.size(); ++index) {
        const auto kind = static_cast<Kind>(index);
        const bool belongs = Master::Chaos::IsChaosLoadNormalEnemy(kind) || Master::Chaos::IsChaosLoadBossEnemy(kind);
        // Fails both ways: for a kind that belongs but is absent, and for one that stands here
        // without belonging.
        EXPECT_EQ(std::ranges::count(kinds, kind) > 0, belongs) << Master::Enemy::Names[kind];
    }
}

TEST(FixedFloors, HaveSlimesEnoughForTheFirstBuildings) {
    // The 15 is the sum over floors 2, 3 and 4, not a number for each.
    EXPECT_GE(std::ranges::count(kindsOn(2, 4), Kind::Slime), 15);
}

} // namespace
} // namespace Deepcall::Testing
