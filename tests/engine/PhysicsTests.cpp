/*
 * Checks trigger messages, overlap queries and casts against small scenes that are mostly put
 * together by `place`. Listener records what a trigger hears, in order, and its test steps the
 * stage before reading it. The queries need no step: they see an object that was just moved,
 * turned or scaled.
 */
#include "engine/physics/Physics.hpp"
#include "support/StageTest.hpp"

namespace Deepcall::Testing {
namespace {

using testing::ElementsAre;
using PhysicsTest = StageTest;

template <class T, class... Args>
T& place(const char* name, Vec2 position, Args... args) {
    GameObject& object = GameObject::Create(name);
    object.SetPosition(position);
    return object.Add<T>(args...);
}

class Listener : public Component {
public:
    // Hands over what was heard and empties the record, so each check sees only the steps since
    // the last one.
    std::vector<std::string> Take() { return std::exchange(mHeard, {}); }

    void OnTriggerEnter(Collider& other) override { mHeard.push_back("enter " + other.Object().pName); }
    void OnTriggerStay(Collider& other) override { mHeard.push_back("stay " + other.Object().pName); }
    void OnTriggerExit(Collider& other) override { mHeard.push_back("exit " + other.Object().pName); }

private:
    std::vector<std::string> mHeard;
};

TEST_F(PhysicsTest, ContactsAreBetweenObjectsAndADestroyedOneLeavesSilently) {
    auto& trigger = place<BoxCollider>("Trigger", {});
    trigger.SetTrigger(true);
    auto& listener = trigger.Object().Add<Listener>();
    auto& upright = place<BoxCollider>("Walker", {0.5f, 0});
    auto& lying = upright.Object().Add<BoxCollider>();
    auto& doomed = place<CircleCollider>("Doomed", {});
    place<BoxCollider>("Flush", {1, 0});
    Step();
    EXPECT_THAT(listener.Take(), ElementsAre("enter Walker", "stay Walker", "enter Doomed", "stay Doomed"));

    doomed.Object().Destroy();
    // Walker loses one of its two colliders but still touches with the other, so it stays, while
    // Doomed gives no exit.
    upright.SetEnabled(false);
    Step();
    EXPECT_THAT(listener.Take(), ElementsAre("stay Walker"));

    lying.Object().SetPosition({5, 0});
    Step(2);
    EXPECT_THAT(listener.Take(), ElementsAre("exit Walker"));
}

TEST_F(PhysicsTest, AColliderTurnsAndScalesWithItsParent) {
    GameObject& hand = GameObject::Create("Hand");
    hand.AddChild("Blade").Add<BoxCollider>(Vec2{2, 0.2f}, Vec2{1, 0});
    const auto touches = [](Vec2 point) { return Physics::OverlapCircle(point, 0.05f, AllLayers) != nullptr; };
    EXPECT_TRUE(touches({1.9f, 0}));

    // The blade reaches 2 units from the hand, so at 45 degrees its end is near (1.41, 1.41), and
    // at twice the scale near (2.83, 2.83).
    hand.SetLocalRotation(45);
    EXPECT_TRUE(touches({1.3f, 1.3f}));
    EXPECT_FALSE(touches({1.3f, 0.1f})) << "inside the bounds, beside the blade";
    hand.SetLocalScale(2);
    EXPECT_TRUE(touches({2.6f, 2.6f}));
    hand.SetLocalScale(0);
    EXPECT_FALSE(touches({}));
}

TEST_F(PhysicsTest, APolygonIsFilledExceptForItsHoles) {
    place<PolygonCollider>("Ring", {}).SetPaths({{{0, 0}, {9, 0}, {9, 9}, {0, 9}}, {{3, 3}, {6, 3}, {6, 6}, {3, 6}}});
    EXPECT_TRUE(Physics::OverlapBox({1.5f, 1.5f}, {1, 1}, AllLayers));
    // The box fills the hole from 3 to 6 exactly; touching the rim does not count as overlapping.
    EXPECT_FALSE(Physics::OverlapBox({4.5f, 4.5f}, {3, 3}, AllLayers));
    // The box's right side starts at 5 and the rim stands at 6, hence a distance of 1.
    EXPECT_NEAR(Physics::BoxCast({4.5f, 4.5f}, {1, 1}, {1, 0}, 5, AllLayers).distance, 1, 0.02f);
}

TEST_F(PhysicsTest, ABoxSlidesAlongAWallButNothingPassesItsSeams) {
    constexpr int Length = 2000;
    for (int x = 0; x < Length; ++x)
        place<BoxCollider>("Wall", Vec2(x, 100) + 0.5f).Object().pLayer = 8;

    const Vec2 size{0.6f, 0.45f};
    // Puts the top side at 100, right against the wall's underside, so the cast along it meets the
    // seams between the boxes.
    const Vec2 flush{0.5f, 100 - size.y / 2};
    EXPECT_FALSE(Physics::BoxCast(flush, size, {1, 0}, Length, MaskOf(8)));
    EXPECT_FALSE(Physics::BoxCast(flush, size, {0, -1}, 1, MaskOf(8)));
    EXPECT_TRUE(Physics::BoxCast(flush, size, {0, 1}, 0.01f, MaskOf(8)));
    EXPECT_FALSE(Physics::BoxCast(flush, size, {0, 1}, 1, MaskOf(9)));
    // The direction has length 2, yet the distance is 3 in world units, from 97 to 100. The ray
    // also runs along x = 7, where two boxes meet.
    EXPECT_FLOAT_EQ(Physics::RayCast({7, 97}, {0, 2}, 5, MaskOf(8)).distance, 3);
    EXPECT_TRUE(Physics::RayCast({6, 99}, {1, 1}, 5, MaskOf(8)));
}

TEST_F(PhysicsTest, ACastIgnoresWhatItStartsInAndFindsTheNearestFirst) {
    place<BoxCollider>("Around", {});
    Collider& far = place<BoxCollider>("Far", {4, 0});
    Collider& near = place<BoxCollider>("Near", {9, 9});
    EXPECT_EQ(Physics::BoxCast({}, {0.5f, 0.5f}, {1, 0}, 9, AllLayers).collider, &far);
    // Near was created after Far, so its place at the front comes from distance and not from order
    // of creation.
    near.Object().SetPosition({2, 0});
    EXPECT_THAT(Physics::BoxCastAll({}, {0.5f, 0.5f}, {1, 0}, 9, AllLayers),
                ElementsAre(testing::Field(&CastHit::collider, &near), testing::Field(&CastHit::collider, &far)));
}

} // namespace
} // namespace Deepcall::Testing
