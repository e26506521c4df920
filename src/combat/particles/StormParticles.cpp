/*
 * Finds one enemy for a particle and deals it a blow from the owner's attack, less its defence.
 * The answer to the base class depends on the enemy alone, so the pause also starts when the owner
 * is gone and no damage is dealt.
 */
#include "combat/particles/StormParticles.hpp"

#include "combat/Blows.hpp"
#include "core/Layers.hpp"
#include "creatures/Creature.hpp"
#include "engine/physics/Physics.hpp"

namespace Deepcall {

void StormParticle::hit(Creature& enemy_, float multiplier_, Vec2 pos_) const {
    if (pCreature) {
        const auto attack = static_cast<float>(pCreature->pStatus->pAtk * double{multiplier_});
        Blows::HitAnonymously(enemy_, RollDamage(attack, enemy_), pos_);
    }
}

bool AirElementalParticle::strike(Vec2 point_, float /*radius_*/) {
    constexpr Vec2 GustSize{3, 1.5f};
    Creature* enemy = creatureOf(Physics::OverlapBox(point_, GustSize, Mask::Enemy));
    // The box reaches well past the particle, so the blow is placed halfway between the gust and
    // the enemy's centre.
    if (enemy)
        hit(*enemy, 1.05f, Lerp(point_, enemy->GetLastCenterPos(), 0.5f));
    return enemy != nullptr;
}

bool IceStormParticle::strike(Vec2 point_, float radius_) {
    Creature* enemy = creatureOf(Physics::OverlapCircle(point_, radius_, Mask::Enemy));
    if (enemy)
        hit(*enemy, 1.2f, point_);
    return enemy != nullptr;
}

} // namespace Deepcall
