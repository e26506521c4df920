/*
 * Schedules the destruction once, at `Start`. With a negative `pTime` the longest particle
 * duration wins; if no system is found, the object goes at once, as it does for zero.
 */
#include "core/services/EffectAutoDestroy.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

void EffectAutoDestroy::Start() {
    float seconds = pTime;
    if (pTime < 0) {
        for (const ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>())
            seconds = std::max(seconds, system->TotalDuration());
    }
    if (seconds > 0)
        Object().DestroyAfter(seconds);
    else
        Object().Destroy();
}

} // namespace Deepcall
