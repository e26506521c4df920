/*
 * Checks edits that touch many cells, both those done at once and those that advance by
 * `MoveNext`. The immediate ones answer whether they changed anything, and the results are
 * compared as rows of characters, top row first, or as the parts of a cell's quarters. A stepwise
 * edit collects its work when it is made and does it later, so the tests change the map, stop the
 * edit or destroy the map in between.
 */
#include "tilemap/MapFixture.hpp"
#include "tilemap/edits/AsyncEdits.hpp"
#include "tilemap/edits/Stamp.hpp"

namespace Tessary {
namespace {

using BulkEdits = MapFixture;
using StepwiseEdits = MapFixture;

constexpr Color Red{1, 0, 0, 1};

// Runs the edit to its end. The count includes the last call, the one that returns false, so an
// edit that is already over gives 1.
int stepsLeft(Async::Steps& steps) {
    int count = 1;
    while (steps.MoveNext())
        ++count;
    return count;
}

TEST_F(BulkEdits, AFillLaysThePatternUprightAndStopsAtTheEdge) {
    floor->width = 3;
    floor->height = 2;
    EXPECT_TRUE(map.FillTile({-1, 0}, 4, 2, floor, 0, false, false));
    EXPECT_EQ(map.cellCount(), 6);
    // The pattern starts at the area's corner, x = -1, even though that column is off the map. Its
    // rows count from the top: (0, 1) is one column in and in the upper row, so it gets (1, 0);
    // (2, 0) is three columns in and wraps to column 0.
    EXPECT_EQ(map.GetCell({0, 1})->tilePos, (Point2{1, 0}));
    EXPECT_EQ(map.GetCell({2, 0})->tilePos, (Point2{0, 1}));
    EXPECT_FALSE(map.FillTile({-1, 0}, 4, 2, floor, 0, false, false));
    EXPECT_FALSE(map.FillTile({16, 0}, 4, 2, floor, 0, true, false));
}

TEST_F(BulkEdits, AFloodGoesRoundCornersButNotThroughThem) {
    Draw({" #  #", " # # ", "   # "});
    EXPECT_TRUE(map.BucketTile({0, 2}, floor, 0, false, false));
    // (4, 1) touches the filled (3, 2) only at a corner, so it stays empty.
    EXPECT_EQ(RowsOf(map), (Rows{".#..#", ".#.# ", "...# "}));
    EXPECT_FALSE(map.BucketTile({0, 2}, floor, 0, false, false));

    EXPECT_FALSE(map.RemoveBucketTile({4, 0}, true));
    // The wall at (4, 2) survives for the same reason: it touches the removed ones only
    // diagonally.
    EXPECT_TRUE(map.RemoveBucketTile({3, 0}, true));
    EXPECT_EQ(RowsOf(map), (Rows{".#..#", ".#.  ", "...  "}));
    EXPECT_EQ(PartsAt({2, 1}), "2222");
}

TEST_F(BulkEdits, TheRoundBrushFadesWithDistance) {
    const Cell& cell = Put({0, 0}, floor);
    EXPECT_FALSE(map.ColorBrush({0, 1}, 0, Red, false));
    EXPECT_TRUE(map.ColorBrush({0, 1}, 1, Red, false));
    EXPECT_EQ(cell.GetVertexColor(0, 0, 0), Red);
    // The brush is centred on the cell's upper left corner. This vertex is 0.5 away with a radius
    // of 1, so it lies halfway between white and red; the one below is at distance 1 and keeps its
    // colour.
    EXPECT_EQ(cell.GetVertexColor(0, 0, 1), (Color{1, 0.5f, 0.5f, 1}));
    EXPECT_EQ(cell.GetVertexColor(1, 0, 1), Colors::White);
    EXPECT_THROW(cell.GetVertexColor(1, 1, 4), std::out_of_range);
    map.Repaint();
    EXPECT_EQ(map.GetChunk(0)->cachedMesh().Vertices().size(), 16u);
}

TEST_F(BulkEdits, TheHardBrushesPaintOnlyQuartersThatTheyCover) {
    const Cell& cell = Put({0, 0}, floor);
    EXPECT_TRUE(map.ColorBrush({0, 1}, 0.8f, Red, true));
    // The farthest corner of this quarter is about 0.71 away, within 0.8. The quarter to its right
    // reaches to distance 1, so none of it is painted, not even its near vertices.
    EXPECT_EQ(cell.GetVertexColor(0, 0, 3), Red);
    EXPECT_EQ(cell.GetVertexColor(1, 0, 0), Colors::White);

    // The rectangle's upper and right edges lie outside it.
    EXPECT_TRUE(map.ColorBrushRectangle({0, 0}, 1, 1, Colors::Black, true));
    EXPECT_EQ(cell.GetVertexColor(0, 1, 1), Colors::Black);
    EXPECT_EQ(cell.GetVertexColor(1, 1, 0), Colors::White);
    // Without the hard edge vertices are judged one by one: (0.5, 0.5) is inside, while (1, 0.5)
    // lies on the right edge and is not.
    EXPECT_TRUE(map.ColorBrushRectangle({0, 0}, 1, 1, Colors::Black, false));
    EXPECT_EQ(cell.GetVertexColor(1, 1, 0), Colors::Black);
    EXPECT_EQ(cell.GetVertexColor(1, 1, 1), Colors::White);
}

TEST_F(BulkEdits, ACopyHasCellsAndCollidersOfItsOwn) {
    Draw({"#.", " #"});
    Put({1, 0}, wall, true).SetVertexColor(0, 0, 0, Red);
    map.CreateStamp({0, 0}, 2, 2);
    // Copying a map onto itself must not empty it.
    map.Copy(map);

    Map& copy = NewMap();
    // A cell beforehand, to see that copying replaces what was there.
    copy.PutTile({9, 9}, floor, 0, {}, false, false, true);
    copy.Copy(map);
    map.AllClear();
    runtime.Step();

    EXPECT_EQ(RowsOf(copy), (Rows{"#.", " #"}));
    EXPECT_TRUE(copy.edgeCombine());
    const Cell& cell = *copy.GetCell({1, 0});
    EXPECT_EQ(cell.GetVertexColor(0, 0, 0), Red);
    // Exactly one collider: the object's clone must not bring a second next to the cell's own.
    EXPECT_EQ(cell.cellObject()->Object().GetAll<Collider>(), std::vector{cell.collider.Get()});
    EXPECT_EQ(Map::FindCell(*copy.GetCell({0, 1})->collider), copy.GetCell({0, 1}));
    EXPECT_EQ(copy.GetStamp(0)->cells, map.GetStamp(0)->cells);
    EXPECT_EQ(map.Object().ChildCount(), 0);
    EXPECT_EQ(map.Object().Get<Collider>(), nullptr);
}

TEST_F(BulkEdits, AStampKeepsItsPartsAndRetilesItsSurroundings) {
    Draw({"#  # "});
    EXPECT_EQ(map.CreateStamp({1, 0}, 2, 1), nullptr);
    const Stamp* stamp = map.CreateStamp({2, 0}, 9, 9);
    EXPECT_EQ((Point2{stamp->width, stamp->height}), (Point2{3, 1}));

    // The stamp's only cell is its second, which would land on x = 5, outside the map.
    EXPECT_FALSE(map.PutStamp({4, 0}, *stamp, true, false));
    EXPECT_TRUE(map.PutStamp({0, 0}, *stamp, true, false));
    EXPECT_EQ(RowsOf(map), Rows{"## # "});
    EXPECT_EQ(PartsAt({0, 0}), "4141");
    // The stamped cell keeps the parts it was saved with, though it now has a neighbour; the
    // neighbour is tiled anew and joins it.
    EXPECT_EQ(PartsAt({1, 0}), "4444");

    map.RemoveStamp(stamp);
    EXPECT_EQ(map.GetStamp(0), nullptr);
}

TEST_F(StepwiseEdits, AStoppedFillTilesWhatItHasPut) {
    map.Resize(1, 1200, Map::HorizontalPivot::Left, Map::VerticalPivot::Bottom);
    const auto edit = map.FillTileAsync({0, 0}, 1, 1200, wall, 0, true, false);
    auto steps = edit->Process();
    // The first step puts nothing; after that each step here puts one cell.
    steps.MoveNext();
    EXPECT_EQ(map.cellCount(), 0);
    steps.MoveNext();
    steps.MoveNext();
    EXPECT_FLOAT_EQ(edit->progress(), 2.0f / 1200);

    edit->Discontinue();
    EXPECT_FALSE(steps.MoveNext());
    EXPECT_FALSE(steps.MoveNext());
    EXPECT_TRUE(edit->isDone());
    EXPECT_EQ(edit->info(), "Fill Tile : 2 cells out of 1,200 cells");
    EXPECT_EQ(map.cellCount(), 2);
    // The retiling comes with the end of the edit, even of a stopped one: the lower cell has
    // joined the one above.
    EXPECT_EQ(PartsAt({0, 0}), "2244");
}

TEST_F(StepwiseEdits, ARemovalSparesACellThatIsNewerThanItsList) {
    Draw({"### "});
    EXPECT_EQ(map.RemoveRectangleTileAsync({3, 0}, 1, 1, false), nullptr);
    const auto edit = map.RemoveBucketTileAsync({0, 0}, false);
    map.RemoveTile({1, 0}, false);
    // The same place but another cell than the listed one, so the edit must leave it.
    Put({1, 0}, floor);
    auto steps = edit->Process();
    EXPECT_EQ(stepsLeft(steps), 4);
    EXPECT_EQ(RowsOf(map), Rows{" .  "});
}

TEST_F(StepwiseEdits, ARefreshListsWhatIsOutOfDateAndCannotBeStopped) {
    Draw({"#.##"});
    box.isTrigger = true;
    const auto edit = map.RefreshAsync();
    map.RemoveTile({2, 0}, false);
    edit->Discontinue();
    auto steps = edit->Process();
    EXPECT_EQ(stepsLeft(steps), 5);
    EXPECT_TRUE(map.GetCell({3, 0})->collider->IsTrigger());
}

TEST_F(StepwiseEdits, AnEditEndsWithItsMap) {
    const auto edit = map.BucketTileAsync({0, 0}, floor, 0, true, false);
    auto steps = edit->Process();
    steps.MoveNext();
    steps.MoveNext();
    // The edit outlives the map here, and its next step has to end it without touching the map.
    map.Object().Destroy();
    runtime.Step();
    EXPECT_EQ(stepsLeft(steps), 1);
}

} // namespace
} // namespace Tessary
