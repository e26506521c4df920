#pragma once

#include "core/Prelude.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Collider.hpp"

namespace Deepcall {

class Creature;

/// Lets the particles of a system strike by themselves, late in every frame, also while the game is paused.
class DamageParticle : public Component {
public:
    Ref<ParticleSystem> pParticle;

    void LateUpdate() override;

    /// What gets through the target's defence, if anything, and 1 to 4 more.
    static int RollDamage(float attack_, const Creature& target_);

protected:
    /// After a blow nothing is struck for `pause_` seconds.
    explicit DamageParticle(float pause_) : mPause(pause_) {}

    /// Answers whether the particle, whose `point_` is in the world, struck somebody.
    virtual bool strike(Vec2 point_, float radius_) = 0;

    static Creature* creatureOf(const Collider* collider_);

private:
    float mPause;
    float mHitTimer = 0;
};

} // namespace Deepcall
