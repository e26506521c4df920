/*
 * Connects the behaviour tree's callbacks to a creature. OnStart takes the reference from the
 * blackboard, and the callbacks pass control to start, tick and finish while it holds; start and
 * tick otherwise fail the action.
 */
#include "creatures/actions/CreatureTask.hpp"

#include "core/DirectorMain.hpp"

namespace Deepcall::CreatureActions {

void CreatureTask::OnStart() {
    mCreature = Tree().pBlackboard.Get<Ref<Creature>>(Creature::BlackboardName);
    if (mCreature)
        start(*mCreature);
    else
        EndAction(false);
}

void CreatureTask::OnTick() {
    if (mCreature)
        tick(*mCreature);
    else
        EndAction(false);
}

void CreatureTask::OnStop() {
    if (mCreature)
        finish(*mCreature);
}

void CreatureTask::end(bool success_) {
    // Cleanup comes first, while the action is still running for the tree.
    finish(*mCreature);
    EndAction(success_);
}

bool CreatureTask::isPaused() {
    return DirectorMain::Instance().isPause();
}

bool CreatureTask::isHeld(const Creature& creature_) {
    return isPaused() || creature_.IsHitWaiting() || creature_.IsImmobile();
}

} // namespace Deepcall::CreatureActions
