/*
 * Steps a small behaviour tree and compares a journal of what its task did with an expected
 * string. The fixture's selector tries a three-tick task while a flag is set, and otherwise notes
 * a "w" and waits. In the journal "[" is a start, "." a tick, "x" a stop from outside and "]" the
 * step after a finished task.
 */
#include "engine/behaviour/Nodes.hpp"
#include "support/StageTest.hpp"

namespace Deepcall::Testing {
namespace {

using namespace Behaviour;

/// Succeeds on its third tick.
class Chore : public ActionTask {
public:
    explicit Chore(std::string& journal) : mJournal(journal) {}

private:
    void OnStart() override {
        mJournal += "[";
        // The same task object starts again after a stop, so its count must not carry over.
        mTicks = 0;
    }
    void OnTick() override {
        mJournal += ".";
        Call(Tree().pBlackboard.Get<Action>("onTick"));
        if (++mTicks == 3)
            EndAction(true);
    }
    void OnStop() override { mJournal += "x"; }

    std::string& mJournal;
    int mTicks = 0;
};

class BehaviourTest : public StageTest {
protected:
    BehaviourTest() {
        const auto note = [this](const char* text) { return Do([this, text] { pJournal += text; }); };
        pTree.SetGraph(Selector(Sequence(Condition([this] { return pReady; }), Task<Chore>(pJournal), note("]")),
                                Sequence(note("w"), Behaviour::Wait(0.04f))));
    }

    BehaviourTree& pTree = GameObject::Create("Creature").Add<BehaviourTree>();
    std::string pJournal;
    bool pReady = true;
};

TEST_F(BehaviourTest, ARunningChildIsResumedAndTheRootStartsOverAFrameLater) {
    Step();
    pReady = false;
    // The condition is not asked again while the task runs, so its two missing ticks still come.
    Step(6);
    EXPECT_EQ(pJournal, "[...]ww");
}

TEST_F(BehaviourTest, SwitchingTheTreeOffStopsItsTaskEvenFromInside) {
    Step();
    pTree.SetEnabled(false);
    Step();
    pTree.SetEnabled(true);
    pTree.pBlackboard.Set("onTick", Action([this] { pTree.SetEnabled(false); }));
    // The first tick stops the task from within; the other two steps add nothing.
    Step(3);
    EXPECT_EQ(pJournal, "[.x[.x");
}

TEST_F(BehaviourTest, AHeldTreeFinishesItsTaskButStartsNothing) {
    Step();
    pTree.pHold = [] { return true; };
    Step(10);
    EXPECT_EQ(pJournal, "[...");
    pTree.pHold = {};
    Step();
    EXPECT_EQ(pJournal, "[...]");
}

} // namespace
} // namespace Deepcall::Testing
