#pragma once

#include "creatures/actions/Moves.hpp"

namespace Deepcall::CreatureActions {

/// Hops to the locked target. The creature itself stays on the ground, unseen, while a child shows it in the air.
class JumpMoveToTarget final : public MoveToTargetFast {
public:
    /// The child needs a sprite renderer and an animator. Without one the task succeeds at once.
    static constexpr std::string_view ChildName = "JumpSprite";

private:
    /// In world units a frame.
    static constexpr float TakeOffSpeed = 0.3f;

    void start(Creature& creature_) override;
    void finish(Creature& creature_) override;
    void advance(Creature& creature_) override;
    bool rests(Creature& creature_) override;
    void show(const Creature& creature_, const std::string& cell_) const;
    void showChild(const Creature& creature_, bool shown_) const;

    Ref<GameObject> mChild;
    // A hop that is cut short goes on from there in the next run.
    float mSpeed = TakeOffSpeed;
    float mDist = 0;
    float mJumpCoolTime = 0;
};

} // namespace Deepcall::CreatureActions
