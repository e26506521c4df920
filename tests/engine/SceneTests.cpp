/*
 * Pins down the order of component callbacks, destruction in mid-frame, stale handles, child order
 * and transforms, and calls queued for the next frame. Witness writes its callbacks to a journal
 * owned by the fixture. Tests advance frames with Step and compare the journal, emptying it with
 * take() so that each comparison covers one stage.
 */
#include "engine/scene/Time.hpp"
#include "engine/tween/Tweens.hpp"
#include "support/StageTest.hpp"

#include <thread>

namespace Deepcall::Testing {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Journal& journal) : mJournal(journal) {}

    std::string pLabel;
    Action pOnUpdate;

    void Awake() override { note("awake"); }
    void OnEnable() override { note("enable"); }
    void Start() override { note("start"); }
    void Update() override {
        note("update");
        // Runs after the note, so anything the action causes appears behind "update" in the
        // journal.
        Call(pOnUpdate);
    }
    void LateUpdate() override { note("late"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }

private:
    void note(const std::string& event) { mJournal.push_back(pLabel + event); }

    Journal& mJournal;
};

class SceneTest : public StageTest {
protected:
    Journal take() { return std::exchange(pJournal, {}); }

    Journal pJournal;
};

// The label is set inside the template's function, so "filled awake" proves that Awake came after
// it. Awake runs even under an inactive parent, while enable and start wait for activation.
TEST_F(SceneTest, AComponentWakesAfterItsTemplateAndStartsOnlyOnceActive) {
    const Template recipe("Thing", [this](GameObject& object) { object.Add<Witness>(pJournal).pLabel = "filled "; });
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    recipe.Instantiate(&parent);
    Step();
    EXPECT_THAT(take(), ElementsAre("filled awake"));
    EXPECT_EQ(Scene::Find("Thing"), nullptr);

    parent.SetActive(true);
    Step();
    // Switching off and on between two steps notes disable and enable at once, but no second
    // start.
    parent.SetActive(false);
    parent.SetActive(true);
    Step();
    EXPECT_THAT(take(), ElementsAre("filled enable", "filled start", "filled update", "filled late", "filled disable",
                                    "filled enable", "filled update", "filled late"));
    EXPECT_NE(Scene::Find("Thing")->Clone().Get<Witness>(), nullptr);
}

TEST_F(SceneTest, DestructionInsideAStepStopsAtOnceAndFreesAtTheEndOfTheFrame) {
    GameObject& parent = GameObject::Create("Parent");
    const Ref<Witness> first = &parent.AddChild("First").Add<Witness>(pJournal);
    const Ref<Witness> second = &parent.AddChild("Second").Add<Witness>(pJournal);
    second->pLabel = "second ";
    second->Object().SetTag("effect");
    Step();
    take();

    // Both witnesses are disabled during the call but destroyed only at the end of the frame, so
    // the second stays readable here. It gets no update, and the child added to it must vanish
    // too.
    first->pOnUpdate = [&] {
        parent.DestroyChildren();
        EXPECT_EQ(parent.ChildCount(), 0);
        EXPECT_TRUE(Scene::FindWithTag("effect").empty());
        EXPECT_EQ(second->Object().pName, "Second");
        second->Object().AddChild("Late");
        parent.Destroy();
    };
    Step();
    EXPECT_THAT(take(), ElementsAre("update", "disable", "second disable", "destroy", "second destroy"));
    EXPECT_FALSE(first || second);
    EXPECT_EQ(Scene::Current().ObjectCount(), 0);
}

TEST_F(SceneTest, AStaleHandleStaysNoneWhenItsSlotIsUsedAgain) {
    const Ref<GameObject> old = &GameObject::Create("Old");
    old->DestroyAfter(0.5f);
    // Killing all tweens must not cancel the delayed destruction, which falls on the 30th step: 30
    // / 60 = 0.5 seconds.
    Tweens::KillAll();
    Step(29);
    EXPECT_TRUE(old);
    Step();
    const Ref<GameObject> fresh = &GameObject::Create("New");
    EXPECT_FALSE(old);
    Reset();
    GameObject::Create("Of the next game");
    EXPECT_FALSE(fresh);
}

TEST_F(SceneTest, ChildrenKeepTheirOrderAndFollowTheirParent) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& a = parent.AddChild("A");
    GameObject& b = parent.AddChild("B");
    GameObject& c = parent.AddChild("C");
    c.SetSiblingIndex(0);
    a.SetAsLastSibling();
    // From A, B, C the first move gives C, A, B and the second C, B, A.
    EXPECT_THAT(parent.Children(), ElementsAre(&c, &b, &a));

    a.SetLocalPosition({1, 0});
    EXPECT_EQ(a.Position(), Vec2(1, 0));
    parent.SetLocalPosition({10, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale(2);
    // (1, 0) scaled by 2 is (2, 0), turned by 90 degrees (0, 2), and moved by the parent (10, 2).
    EXPECT_LT(Distance(a.Position(), {10, 2}), 1e-5f);
    a.SetParent(nullptr, Keep::World);
    EXPECT_LT(Distance(a.LocalPosition(), {10, 2}) + Distance(a.LocalScale(), {2, 2}), 1e-5f);
    EXPECT_EQ(a.LocalRotation(), 90);
}

TEST_F(SceneTest, QueuedCallsRunOnTheNextFrameFromAnyThread) {
    Runtime& runtime = Runtime::Current();
    std::vector<std::int64_t> frames;
    const auto note = [&frames] { frames.push_back(Time::FrameCount()); };
    std::thread([&] {
        // The outer call runs on frame 1; what it queues while running waits for frame 2 instead
        // of joining the same batch.
        runtime.NextFrame([&] {
            note();
            runtime.NextFrame(note);
        });
    }).join();
    Step(3);
    EXPECT_THAT(frames, ElementsAre(1, 2));
}

} // namespace
} // namespace Deepcall::Testing
