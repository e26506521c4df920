/*
 * Walks a mover through a small map of walls and checks where it ends and whether it was ever
 * inside one. The fixture builds the walls from text and scans them into a grid; `walk` then runs
 * one trip, with Walker counting arrivals as the sign that it is over.
 */
#include "engine/path/PathGrid.hpp"
#include "engine/path/PathMover.hpp"
#include "support/StageTest.hpp"

namespace Deepcall::Testing {
namespace {

class Walker : public PathMover {
public:
    int pArrivals = 0;

private:
    void OnTargetReached() override { ++pArrivals; }
};

class PathTest : public StageTest {
protected:
    PathTest() {
        // From the top; the two rooms on the right meet the rest only at a corner, or not at all.
        const std::vector<std::string> rows{
            "..#...#...",
            "..#.#.#...",
            "....#..###",
            "....###...",
        };
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x)
                if (rows[y][x] == '#')
                    GameObject::Create("Wall").Add<BoxCollider>().Object().SetPosition(Vec2(x, rows.size() - 1 - y) +
                                                                                       0.5f);
        pGrid.pObstacleMask = AllLayers;
        pGrid.pCenter = {5, 2};
        pGrid.SetDimensions(10, 4, 1);
        // Comes last, once the walls stand and the grid is set up: ten by four nodes of size 1
        // around (5, 2) span x from 0 to 10 and y from 0 to 4, just as the rows do.
        pGrid.Scan();
    }

    /// Walks until the mover reports arrival, and answers the frames spent inside walls.
    int walk(Vec2 from, Vec2 to) {
        pWalker.Object().SetPosition(from);
        pWalker.pDestination = to;
        pWalker.pSpeed = 3;
        pWalker.pCanMove = pWalker.pCanSearch = true;
        pWalker.pArrivals = 0;
        pWalker.SearchPath();
        EXPECT_EQ(pWalker.pArrivals, 0);
        int inWalls = 0;
        EXPECT_TRUE(WaitUntil([&] {
            inWalls += pGrid.IsOpen(pWalker.Object().Position()) ? 0 : 1;
            return pWalker.pArrivals > 0;
        }));
        return inWalls;
    }

    // Member initialisers run before the constructor's body, which can therefore already use the
    // grid.
    PathGrid& pGrid = GameObject::Create("Grid").Add<PathGrid>();
    Walker& pWalker = GameObject::Create("Walker").Add<Walker>();
};

TEST_F(PathTest, TheMoverGoesRoundWallsAndEndsExactlyOnItsTarget) {
    EXPECT_EQ(walk({0.3f, 3.6f}, {6.81f, 1.23f}), 0);
    EXPECT_EQ(pWalker.Object().Position(), Vec2(6.81f, 1.23f));
}

TEST_F(PathTest, ABlockedEndIsLeftOrReachedByTheNearestOpenNode) {
    // Both ends lie in walls, so the count of frames spent inside them says nothing here and is
    // dropped.
    walk({2.2f, 3.5f}, {4.9f, 2.5f});
    EXPECT_EQ(pWalker.Object().Position(), Vec2(4.9f, 2.5f));
}

TEST_F(PathTest, AnUnreachableTargetIsApproachedWithoutCuttingACorner) {
    // The target's room touches the cell around (6.5, 1.5) only at a corner, so the walk has to
    // end in the middle of that cell.
    EXPECT_EQ(walk({0.5f, 0.5f}, {7.5f, 0.5f}), 0);
    EXPECT_EQ(pWalker.Object().Position(), Vec2(6.5f, 1.5f));
}

} // namespace
} // namespace Deepcall::Testing
