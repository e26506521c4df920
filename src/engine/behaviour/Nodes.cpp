/*
 * Builds behaviour graphs from a few node types kept private here, which callers reach only
 * through the factory functions. A composite ticks its children within one call until an answer
 * differs from the one it goes on with, while the leaves are tasks that report their result
 * through EndAction.
 */
#include "engine/behaviour/Nodes.hpp"

#include "engine/base/Random.hpp"
#include "engine/scene/Time.hpp"

namespace Engine::Behaviour {
namespace {

using Status = BehaviourNode::Status;

/// Runs its children in turn for as long as they answer `goOn`.
class Composite final : public BehaviourNode {
public:
    Composite(Graphs children, Status goOn) : mChildren(std::move(children)), mGoOn(goOn) {}

    Status Tick(BehaviourTree& tree) override {
        // With no children this is the answer: an empty sequence succeeds and an empty selector
        // fails.
        Status status = mGoOn;
        while (mCurrent < mChildren.size() && (status = mChildren[mCurrent]->Tick(tree)) == mGoOn)
            ++mCurrent;
        // Running keeps the place for the next tick; any other answer rewinds, so mCurrent is a
        // valid index between ticks unless there are no children.
        if (status != Status::Running)
            mCurrent = 0;
        return status;
    }

    void Abort() override {
        if (!mChildren.empty())
            mChildren[std::exchange(mCurrent, 0)]->Abort();
    }

private:
    Graphs mChildren;
    Status mGoOn;
    std::size_t mCurrent = 0;
};

class Test final : public ActionTask {
public:
    explicit Test(std::function<bool()> test) : mTest(std::move(test)) {}

private:
    void OnStart() override { EndAction(mTest()); }

    std::function<bool()> mTest;
};

class Pause final : public ActionTask {
public:
    Pause(float least, float most) : mLeast(least), mMost(most) {}

private:
    // Equal bounds draw no random number, so a fixed wait leaves the random sequence untouched.
    void OnStart() override { mLeft = mLeast < mMost ? Random::Range(mLeast, mMost) : mLeast; }

    void OnTick() override {
        if (Tree().MayAdvance())
            mLeft -= Time::Delta();
        if (mLeft <= 0)
            EndAction(true);
    }

    float mLeast;
    float mMost;
    float mLeft = 0;
};

} // namespace

BehaviourGraph Sequence(Graphs children) {
    return std::make_unique<Composite>(std::move(children), Status::Success);
}

BehaviourGraph Selector(Graphs children) {
    return std::make_unique<Composite>(std::move(children), Status::Failure);
}

BehaviourGraph Condition(std::function<bool()> test) {
    return Task<Test>(std::move(test));
}

// Wraps the action in a condition that holds, so it runs and ends within OnStart.
BehaviourGraph Do(Action action) {
    return Condition([action = std::move(action)] {
        action();
        return true;
    });
}

BehaviourGraph Wait(float seconds) {
    return Wait(seconds, seconds);
}

BehaviourGraph Wait(float least, float most) {
    return Task<Pause>(least, most);
}

} // namespace Engine::Behaviour
