/*
 * Checks that physics colliders follow the cells and the tiles' collider descriptions. A tile's
 * collider either stands alone, on the map's object or on a cell object, or is merged with its
 * neighbours into a map collider's polygon. Tests change a description through `box` or
 * `SetTileCollider`, let the map catch up, and then probe physics or read the paths.
 */
#include "engine/physics/Physics.hpp"
#include "tilemap/MapFixture.hpp"
#include "tilemap/colliders/Collider2DExtensions.hpp"
#include "tilemap/colliders/MapCollider.hpp"

namespace Tessary {
namespace {

using testing::UnorderedElementsAre;

class Colliders : public MapFixture {
protected:
    // The probe is far smaller than a cell, so colliders in neighbouring cells do not answer for
    // this one.
    static Collider* At(Point2 pos) { return Physics::OverlapBox(Map::CellCenter(pos), {0.2f, 0.2f}, AllLayers); }

    // Merged paths are brought up to date before they are read. At least one map collider must
    // exist.
    const Polygons& MergedPaths() {
        map.UpdateMapCollider();
        return map.GetMapCollider(0)->polygonCollider()->Paths();
    }
};

TEST_F(Colliders, AWallBlocksOnTheMapsLayerUntilItIsRemoved) {
    map.Object().pLayer = 8;
    const Cell& cell = Put({3, 4}, wall, true);
    EXPECT_FALSE(map.Refresh());
    EXPECT_TRUE(map.IsUpdateCollider(cell));

    // The ray starts at x = 0 and meets the cell's left side at x = 3, hence the distance.
    const CastHit hit = Physics::RayCast({0, 4.5f}, {1, 0}, 10, MaskOf(8));
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit.distance, 3);
    EXPECT_EQ(hit.collider->Object().pName, "Cell (3, 4)");
    EXPECT_EQ(Collider2DExtensions::GetCell(*hit.collider), &cell);

    map.RemoveTile({3, 4}, false);
    EXPECT_EQ(At({3, 4}), nullptr);
    EXPECT_EQ(Collider2DExtensions::GetTile(*hit.collider), nullptr);
}

TEST_F(Colliders, TheColliderFollowsItsCarrierAndItsDescription) {
    box.offset = {0.25f, 0};
    Cell& cell = Put({3, 4}, wall);
    const Ref<Collider> onMap = cell.collider;
    // On the map's object the offset has to include the cell's centre: (3.5, 4.5) + (0.25, 0). On
    // a cell object, below, the description's offset is enough.
    EXPECT_EQ(onMap->Offset(), (Vec2{3.75f, 4.5f}));
    EXPECT_EQ(map.GetCellFromCollider(*onMap), &cell);
    EXPECT_FALSE(map.IsUpdateCollider(cell));

    Put({3, 4}, wall, true);
    EXPECT_TRUE(onMap->IsDestroyed());
    EXPECT_EQ(cell.collider->Offset(), box.offset);
    EXPECT_EQ(map.GetCellFromCollider(*cell.collider), &cell);

    auto& edge = wall->SetTileCollider<TileEdgeCollider>();
    edge.isTrigger = true;
    EXPECT_TRUE(map.Refresh());
    const auto& chain = dynamic_cast<EdgeCollider&>(*cell.collider);
    EXPECT_TRUE(chain.IsTrigger());
    EXPECT_EQ(chain.Points().size(), 5u);
    // `chain` is still the same component here: new points are written into it, not into a
    // replacement.
    edge.points.resize(2);
    EXPECT_TRUE(map.Refresh());
    EXPECT_EQ(chain.Points().size(), 2u);

    wall->SetTileCollider(nullptr);
    EXPECT_TRUE(map.Refresh());
    EXPECT_TRUE(chain.IsDestroyed());
}

TEST_F(Colliders, APolygonIsWrittenAgainWhenItGainsAPoint) {
    auto& polygon = wall->SetTileCollider<TilePolygonCollider>();
    const Cell& cell = Put({0, 0}, wall);
    EXPECT_FALSE(map.Refresh());
    polygon.paths[0].points.emplace_back(-1, 0);
    EXPECT_TRUE(map.Refresh());
    EXPECT_EQ(dynamic_cast<PolygonCollider&>(*cell.collider).Paths()[0], polygon.paths[0].points);
}

TEST_F(Colliders, OnlyBoxesAndPolygonsWithoutACellObjectMerge) {
    box.isCombine = true;
    floor->SetTileCollider<TileCircleCollider>().isCombine = true;
    EXPECT_TRUE(Put({0, 0}, floor).collider);
    EXPECT_TRUE(Put({5, 5}, wall, true).collider);
    EXPECT_FALSE(Put({1, 0}, wall).collider);
    Put({2, 0}, wall);

    ASSERT_EQ(MergedPaths().size(), 1u);
    // Two unit boxes become one rectangle from x = 1 to 3, and the corners they shared at x = 2
    // are gone. The order is left open, as a path may start at any corner.
    EXPECT_THAT(MergedPaths()[0], UnorderedElementsAre(Vec2{1, 0}, Vec2{3, 0}, Vec2{3, 1}, Vec2{1, 1}));
    EXPECT_EQ(Collider2DExtensions::GetTile(*At({2, 0})), wall);
}

TEST_F(Colliders, ARingKeepsItsHoleAndAnOverlapBecomesOne) {
    box.isCombine = true;
    Draw({"###", "# #", "###"});
    EXPECT_EQ(MergedPaths().size(), 2u);
    EXPECT_EQ(At({1, 1}), nullptr);

    map.AllClear();
    // The boxes span x from -0.25 to 1.25 and from 0.75 to 2.25. Where they overlap, around (1,
    // 0.5), the merged polygon has a hole.
    box.size = {1.5f, 1.5f};
    Draw({"##"});
    EXPECT_EQ(MergedPaths().size(), 2u);
    EXPECT_EQ(Physics::OverlapBox({1, 0.5f}, {0.4f, 0.4f}, AllLayers), nullptr);
}

TEST_F(Colliders, MergingStopsAtABlocksBorderUnlessToldOtherwise) {
    box.isCombine = true;
    // The walls lie at x = 15 and 16, on two sides of a border between blocks.
    Draw({std::string(15, ' ') + "##"});
    EXPECT_EQ(map.mapColliderCount(), 2);

    box.isSplitMapCollider = false;
    map.Refresh();
    // The second block's collider is emptied first and goes only when unused components are
    // removed.
    EXPECT_TRUE(map.GetMapCollider({1, 0}, wall)->polygonCollider()->Paths().empty());
    map.RemoveUnusedSubComponent();
    EXPECT_EQ(map.mapColliderCount(), 1);
    EXPECT_EQ(MergedPaths().size(), 1u);

    map.RemoveRectangleTile({0, 0}, 17, 1, false);
    EXPECT_EQ(map.mapColliderCount(), 0);
}

TEST_F(Colliders, AMergedColliderSurvivesTheLossOfItsPolygonAndItsDescription) {
    box.isCombine = true;
    Draw({"#"});
    map.GetMapCollider(0)->polygonCollider()->DestroyComponent();
    map.SetDirty(true);
    ASSERT_NE(At({0, 0}), nullptr);
    EXPECT_EQ(Collider2DExtensions::GetTile(*At({0, 0})), wall);

    wall->SetTileCollider(nullptr);
    map.SetDirty(true);
    EXPECT_TRUE(MergedPaths().empty());
}

TEST_F(Colliders, ADisabledMapSwitchesOffWhatLiesOnItsOwnObject) {
    box.isCombine = true;
    floor->SetTileCollider<TileCircleCollider>();
    // One merged collider and one circle of its own, so both kinds must be switched off.
    Draw({"#."});
    runtime.Step();
    map.SetEnabled(false);
    EXPECT_FALSE(At({0, 0}) || At({1, 0}));
    EXPECT_FALSE(map.GetChunk(0)->Object().IsActiveSelf());
    map.SetEnabled(true);
    EXPECT_TRUE(At({0, 0}) && At({1, 0}));
}

} // namespace
} // namespace Tessary
