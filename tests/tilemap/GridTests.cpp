/*
 * Checks the map's bookkeeping: putting and removing cells, chunks, conversion of points, choice
 * of tile parts, and changes of size. `PartsAt` gives a digit for each quarter, in the order upper
 * left, upper right, lower left, lower right. A digit depends on the two sides and the diagonal
 * that the quarter faces: 4 joins neither side, 1 only the horizontal one, 2 only the vertical
 * one, 3 both but not the diagonal, and 0 all three.
 */
#include "engine/base/Required.hpp"
#include "tilemap/MapFixture.hpp"

namespace Tessary {
namespace {

using Grid = MapFixture;
using AutoTiling = MapFixture;
using Reshaping = MapFixture;
using Horizontal = Map::HorizontalPivot;
using Vertical = Map::VerticalPivot;

TEST_F(Grid, APutAnswersWhetherItChangedAnything) {
    EXPECT_FALSE(map.PutTile({-1, 0}, floor, 0, {}, true, true, true));
    EXPECT_FALSE(map.PutTile({16, 0}, floor, 0, {}, true, true, true));
    EXPECT_FALSE(map.PutTile({0, 0}, nullptr, 0, {}, true, true, true));
    EXPECT_EQ(map.chunkCount(), 0);

    EXPECT_TRUE(map.PutTile({0, 0}, floor, 0, {}, true, true, true));
    EXPECT_FALSE(map.PutTile({0, 0}, floor, 0, {}, true, true, false)) << "losing the cell object is no change";
    EXPECT_EQ(map.GetCell(Point2::zero)->cellObject(), nullptr);

    floor->width = 3;
    floor->height = 2;
    EXPECT_TRUE(map.PutTile({0, 0}, floor, 0, {-1, 5}, false, false, false));
    // A position outside the 3 by 2 pattern wraps: -1 becomes 2, and 5 becomes 1.
    EXPECT_EQ(map.GetCell(Point2::zero)->tilePos, (Point2{2, 1}));
}

TEST_F(Grid, AChunkLivesAsLongAsItHoldsACell) {
    map.Resize(80, 80, Horizontal::Left, Vertical::Bottom);
    Put({31, 0}, floor);
    const Ref<Chunk> far = map.GetChunk(Put({70, 65}, floor));
    // Chunks are 32 cells a side: 70 / 32 and 65 / 32 are both 2.
    EXPECT_EQ(far->position, (Point2{2, 2}));
    EXPECT_EQ(map.GetCell(1)->position, (Point2{70, 65}));
    // Past the last cell the answer is null, whereas a negative index, or a chunk's index past the
    // end, throws.
    EXPECT_EQ(map.GetCell(2), nullptr);
    EXPECT_THROW(map.GetCell(-1), std::out_of_range);
    EXPECT_THROW(map.GetChunk(2), std::out_of_range);

    EXPECT_TRUE(map.RemoveTile({70, 65}, true));
    EXPECT_FALSE(map.RemoveTile({70, 65}, true));
    runtime.Step();
    EXPECT_EQ(map.chunkCount(), 1);
    // The emptied chunk's object is gone once the frame has passed, so the reference turns false.
    EXPECT_FALSE(far);
}

TEST_F(Grid, PointsFollowTheObjectAndRoundDown) {
    map.Object().SetLocalPosition({10, 0});
    map.Object().SetLocalScale(2);
    EXPECT_EQ(map.MapPointToWorldPoint({5, 2}), (Vec2{20, 4}));
    // Relative to the object this is (-0.25, 3.95). Cutting off the fraction would give column 0,
    // so the rounding has to go down.
    EXPECT_EQ(map.WorldPointToMapPoint({9.5f, 7.9f}), (Point2{-1, 3}));

    Point2 pos;
    Vec2 local;
    // The ray meets the map's plane after 5 units at (13, 3), which is (1.5, 1.5) in the map's own
    // units.
    EXPECT_TRUE(map.RayToPoint({{10, 3, -4}, {0.6f, 0, 0.8f}}, pos));
    EXPECT_EQ(pos, (Point2{1, 1}));
    EXPECT_FALSE(map.RayToPoint({{11, 3, -4}, {0, 0, -1}}, pos));
    EXPECT_EQ(pos, Point2::zero);
    EXPECT_FALSE(map.Raycast({{11, 3, -4}, {1, 0, 0}}, local));
    EXPECT_FALSE(map.Raycast({{9, 3, -4}, {0, 0, 1}}, local));
    // The ray met the plane beside the map: the answer is false, but the point is filled in all
    // the same.
    EXPECT_EQ(local, (Vec2{-0.5f, 1.5f}));
}

TEST_F(Grid, ASearchOverAllMapsSkipsThoseThatAreOff) {
    Map& above = NewMap();
    above.PutTile({1, 1}, floor, 0, {}, false, false, false);
    Put({1, 1}, floor);
    EXPECT_EQ(Map::FindCells({1.5f, 1.5f}).size(), 2u);
    EXPECT_EQ(Engine::Required(Map::FindCell({1.5f, 1.5f})).map, &map);

    map.SetEnabled(false);
    EXPECT_EQ(Engine::Required(Map::FindCell({1.5f, 1.5f})).map, &above);
    // A disabled map keeps its index and is still counted; only its entry reads as null.
    EXPECT_EQ(Map::GetMap(0), nullptr);
    EXPECT_EQ(Map::mapCount(), 2);
}

TEST_F(AutoTiling, EachQuarterFollowsItsThreeNeighbours) {
    Draw({"# ## ##", "     ##", "##  .  ", "#   #. "});
    EXPECT_EQ(PartsAt({0, 3}), "4444");
    EXPECT_EQ(PartsAt({2, 3}), "4141");
    // It has neighbours to the left, below and diagonally between them. So the upper left joins
    // sideways (1), the upper right nothing (4), the lower left all three (0) and the lower right
    // downwards (2).
    EXPECT_EQ(PartsAt({6, 3}), "1402");
    EXPECT_EQ(PartsAt({0, 1}), "4123");
    EXPECT_EQ(PartsAt({4, 0}), "4444");

    wall->combinationGroupName = floor->combinationGroupName = "cave";
    EXPECT_TRUE(map.UpdateAutoTiles({{4, 0}}, false));
    EXPECT_EQ(PartsAt({4, 0}), "2341");
}

TEST_F(AutoTiling, FillIgnoresTheCornerFlagAndInnerCornersTheSideFlags) {
    using enum CombinationSideFlags;
    Draw({"###", "###", "###"});
    wall->combinationSideFlags = TopLeft | CenterLeft | BottomCenter;
    map.GenerateIndices(*map.GetCell({1, 1}));
    // The upper left has only its corner flag and one side and becomes an inner corner. The lower
    // left has both sides, so it is filled although its corner flag is missing.
    EXPECT_EQ(PartsAt({1, 1}), "3402");
}

TEST_F(AutoTiling, TheEdgeJoinsOnlyCellsThatAreTiledAfterItIsSwitchedOn) {
    Draw({"#"});
    map.SetEdgeCombine(true);
    // Switching the setting does not retile cells that are already there.
    EXPECT_EQ(PartsAt({0, 0}), "4444");
    Put({0, 0}, wall);
    EXPECT_EQ(PartsAt({0, 0}), "0000");

    set->RemoveTile(wall);
    map.GenerateIndices(*map.GetCell(Point2::zero));
    EXPECT_EQ(PartsAt({0, 0}), "4444") << "a cell without a tile joins nothing";
}

TEST_F(AutoTiling, ARemovalRetilesOnlyWhenAsked) {
    Draw({"###"});
    map.RemoveTile({0, 0}, false);
    // Out of date on purpose: the cell still joins the neighbour that was removed.
    EXPECT_EQ(PartsAt({1, 0}), "1111");
    map.RemoveTile({2, 0}, true);
    EXPECT_EQ(PartsAt({1, 0}), "4444");
}

TEST_F(Reshaping, AResizeKeepsTheSideOfItsPivots) {
    Draw({"#..", ".#.", "..#"});
    map.Resize(2, 4, Horizontal::Right, Vertical::Top);
    EXPECT_EQ(RowsOf(map), (Rows{"..", "#.", ".#", "  "}));
    map.Resize(5, 1, Horizontal::Center, Vertical::Center);
    // Three columns are added, one on the left and two on the right. Of four rows three go, one
    // below and two above.
    EXPECT_EQ(RowsOf(map), (Rows{" .#  "}));
    EXPECT_EQ(map.cellCount(), 2);
}

TEST_F(Reshaping, LinesComeAndGoOnTheSideThatTheSignNames) {
    Draw({"#.#.", ".#.#"});
    map.InsertCell({1, 0}, {1, -1});
    EXPECT_EQ(RowsOf(map), (Rows{"#. #.", ".# .#", "     "}));
    // The named cell's own column and row stay. Three columns to the left are asked for, but only
    // one exists, so one goes; the row above goes too.
    map.RemoveCell({1, 0}, {-3, 1});
    EXPECT_EQ(RowsOf(map), (Rows{". #.", "    "}));
}

TEST_F(Reshaping, AMovedCellTakesItsObjectAndColliderAcrossChunks) {
    const Cell& carried = Put({12, 3}, wall, true);
    const Cell& bare = Put({13, 3}, wall);
    // The 30 new columns come in on the left, so x = 12 becomes 42, in the next chunk. Both
    // references stay good, since cells are moved and not made anew.
    map.Resize(46, 16, Horizontal::Right, Vertical::Bottom);
    EXPECT_EQ(carried.cellObject()->Object().pName, "Cell (42, 3)");
    EXPECT_EQ(carried.collider->Bounds().Center(), (Vec2{42.5f, 3.5f}));
    EXPECT_EQ(bare.collider->Bounds().Center(), (Vec2{43.5f, 3.5f}));
    ASSERT_EQ(map.chunkCount(), 1);
    EXPECT_EQ(map.GetChunk(0)->position, (Point2{1, 0}));
}

} // namespace
} // namespace Tessary
