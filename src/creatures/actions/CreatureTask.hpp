#pragma once

#include "creatures/Creature.hpp"
#include "engine/behaviour/BehaviourTree.hpp"

namespace Deepcall::CreatureActions {

/// A leaf of a behaviour graph that acts for the creature on the tree's blackboard, and fails without one.
class CreatureTask : public ActionTask {
protected:
    virtual void start(Creature& creature_) = 0;
    virtual void tick(Creature& /*creature_*/) {}
    /// However the run ends: by `end`, or stopped by the tree.
    virtual void finish(Creature& /*creature_*/) {}

    void end(bool success_);

    static bool isPaused();
    /// Paused, stunned, paralysed or frozen.
    static bool isHeld(const Creature& creature_);

private:
    void OnStart() final;
    void OnTick() final;
    void OnStop() final;

    Ref<Creature> mCreature;
};

} // namespace Deepcall::CreatureActions
