/*
 * Offers each particle to the subclass's strike, at its world position and with half its size as
 * radius, while the hit timer is at zero. A successful strike adds the pause, which blocks the
 * remaining particles of that frame too; with a pause of 0 several can strike in one frame.
 */
#include "combat/particles/DamageParticle.hpp"

#include "combat/Blows.hpp"
#include "creatures/Creature.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Time.hpp"

namespace Deepcall {

void DamageParticle::LateUpdate() {
    if (pParticle->Particles().empty())
        return;
    mHitTimer = std::max(mHitTimer - Time::Delta(), 0.0f);
    const bool local = pParticle->pSettings.space == ParticleSettings::Space::Local;
    const Vec2 origin = local ? pParticle->Object().Position() : Vec2{};
    for (const Particle& particle : pParticle->Particles())
        if (mHitTimer <= 0 && strike(origin + particle.position, particle.size / 2))
            mHitTimer += mPause;
}

int DamageParticle::RollDamage(float attack_, const Creature& target_) {
    // With attack 30 and defence 12 the result is 19 to 22; with defence 40 it is still 1 to 4.
    return Blows::Truncate(std::max(attack_ - target_.pStatus->pDef, 0.0) + Random::Range(1, 5));
}

Creature* DamageParticle::creatureOf(const Collider* collider_) {
    return collider_ ? collider_->Object().Get<Creature>() : nullptr;
}

} // namespace Deepcall
