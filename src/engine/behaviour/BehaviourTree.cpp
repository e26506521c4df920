/*
 * Ticks a behaviour graph and puts off any abort asked for during the tick until the nodes have
 * returned, so no task is stopped inside its own call. Leaves ask the tree before they start, and
 * a pending abort holds them back too.
 */
#include "engine/behaviour/BehaviourTree.hpp"

#include <utility>

namespace Engine {

void BehaviourTree::SetGraph(BehaviourGraph graph) {
    Check(!mTicking, "replaced a behaviour graph from inside it");
    if (mGraph)
        mGraph->Abort();
    mGraph = std::move(graph);
}

bool BehaviourTree::MayAdvance() const {
    return !mAbortWanted && !(pHold && pHold());
}

void BehaviourTree::Update() {
    if (!mGraph)
        return;
    mTicking = true;
    mGraph->Tick(*this);
    mTicking = false;
    if (std::exchange(mAbortWanted, false))
        mGraph->Abort();
}

void BehaviourTree::OnDisable() {
    // A task can switch its own tree off, by killing its creature; it is stopped once it has returned.
    if (mTicking)
        mAbortWanted = true;
    else if (mGraph)
        mGraph->Abort();
}

BehaviourNode::Status ActionTask::Tick(BehaviourTree& tree) {
    if (mStatus != Status::Running) {
        // Reports Running but leaves mStatus alone, so the start is tried again next tick and an
        // Abort meanwhile does not call OnStop.
        if (!tree.MayAdvance())
            return Status::Running;
        mTree = &tree;
        mStatus = Status::Running;
        OnStart();
    }
    if (mStatus == Status::Running && tree.IsRunning())
        OnTick();
    return mStatus;
}

void ActionTask::Abort() {
    // The status changes before OnStop runs, so a repeated Abort does nothing.
    if (std::exchange(mStatus, Status::Failure) == Status::Running)
        OnStop();
}

} // namespace Engine
