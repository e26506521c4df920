/*
 * Checks the helpers for directions, half-cell rounding, fan shapes and the search for free
 * ground. The plain calculations need no stage; tests that place colliders or script the random
 * numbers use the fixture.
 */
#include "core/debug/Gizmos.hpp"
#include "core/services/AppUtility.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Required.hpp"
#include "support/StageTest.hpp"

namespace Deepcall::AppUtility {
namespace {

using enum Defines::Direction;

class UtilityTest : public Testing::StageTest {
protected:
    static BoxCollider& box(Vec2 center, Vec2 size, int layer = 0) {
        GameObject& object = GameObject::Create("Box");
        object.pLayer = layer;
        object.SetPosition(center);
        return object.Add<BoxCollider>(size);
    }
};

TEST(Facing, TiesGoToTheVertical) {
    EXPECT_EQ(VectorToDirection({1, 1}), Up);
    EXPECT_EQ(VectorToDirection({-1, -1}), Down);
    EXPECT_EQ(VectorToDirection({2, -1}), Right);
    EXPECT_EQ(GetReverseDirection(Right), Left);
    EXPECT_EQ(GetReverseDirection(None), None);
}

TEST(HalfGrid, RoundsUpFromThreeTenthsAndNegativesTowardZero) {
    // The fraction decides: 1.23 falls to 1 and 1.37 goes up to 1.5. Below zero the surplus is cut
    // off, so -1.47 becomes -1.
    EXPECT_EQ(NormalizeHalfGrid({1.23f, 1.37f}), Vec2(1, 1.5f));
    EXPECT_EQ(NormalizeHalfGrid({-1.47f, 0}), Vec2(-1, 0));
}

TEST(Fan, OpensTowardTheFacing) {
    // The fan is two triangles that share corner 0 and the edge to corner 2.
    EXPECT_EQ(Required(CreateFanMesh(90, 2)).Indices(), (std::vector{0, 1, 2, 0, 2, 3}));
    EXPECT_FALSE(CreateFanMesh(0, 2));
    EXPECT_LT(Distance(GizmoEyeFan({5, 5}, Left, 60, 3).points.at(7), {2, 5}), 1e-5f);
}

TEST_F(UtilityTest, TheRingIsWalkedFromItsLowerLeftCornerBackToIt) {
    const Vec2 ring[]{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
    for (const Vec2& point : ring) {
        // The position in the array serves as the random draw. Draws 0 to 7 walk around the ring
        // in steps of half a cell, and draw 8 is back at the first corner.
        Random::Rules().Script({static_cast<double>(&point - ring)});
        EXPECT_EQ(calcGridCore({10.9f, 20.1f}, 3, 3, AllLayers), Vec2(9.75f, 19.75f) + point / 2.0f);
    }
}

TEST_F(UtilityTest, TheSearchWidensAndFinallyGivesUp) {
    const Vec2 center{10.5f, 10.5f};
    box(center, {3, 3});
    // The box covers 9 to 12 on both axes. A limit of 6 ends the search before it gets clear, and
    // the centre comes back although it is covered; a limit of 12 finds open ground.
    EXPECT_EQ(CalcRandumGrid(center, 1, 6, AllLayers), center);
    const Vec2 spot = CalcRandumGrid(center, 1, 12, AllLayers);
    EXPECT_FALSE(CheckCollide2D(spot, {1, 1}, AllLayers));
}

TEST_F(UtilityTest, AMovingBoxReportsOverlapsUnlessToldToPassThem) {
    // The mover reaches from -0.5 to 0.5, so it overlaps the second box from the start, and the
    // third begins 2 units ahead of its edge. A distance of 5 reaches that one and a distance of 1
    // does not. The mover is on layer 1, outside the mask, so it cannot find itself.
    const BoxCollider& mover = box({0, 0}, {1, 1}, 1);
    const BoxCollider& touching = box({0.5f, 0}, {1, 1});
    const BoxCollider& ahead = box({3, 0}, {1, 1});
    EXPECT_EQ(CheckCollide2D(mover, {1, 0}, 5, MaskOf(0)), &touching);
    EXPECT_EQ(CheckCollide2D(mover, {1, 0}, 5, MaskOf(0), true), &ahead);
    // Asked about one particular object, the check looks past the box that is already touching.
    EXPECT_TRUE(CheckCollide2D(mover, {1, 0}, 5, ahead.Object(), MaskOf(0)));
    EXPECT_FALSE(CheckCollide2D(mover, {1, 0}, 1, ahead.Object(), MaskOf(0)));
}

} // namespace
} // namespace Deepcall::AppUtility
