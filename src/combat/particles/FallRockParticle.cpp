/*
 * Checks four fixed points round the effect in every late update and lets each live rock strike
 * all opponents near its point. Only a particle's size matters, not its own position.
 */
#include "combat/particles/FallRockParticle.hpp"

#include "combat/particles/DamageParticle.hpp"
#include "core/Layers.hpp"
#include "creatures/Creature.hpp"
#include "engine/physics/Physics.hpp"

namespace Deepcall {

void FallRockParticle::LateUpdate() {
    if (!pCreature || pCreature->pStatus->pSpecie == Defines::Specie::Npc)
        return;
    // The index pairs each fall point with its particle system, so both arrays must keep the same
    // order.
    for (std::size_t i = 0; i < FallPoints.size(); ++i)
        for (const Particle& particle : pFallParticles[i]->Particles())
            crush(Object().Position() + FallPoints[i], particle.size / 2);
}

void FallRockParticle::crush(Vec2 point_, float radius_) {
    constexpr float Multiplier = 2.5f;
    const LayerMask victims = pCreature->IsHero() ? Mask::Enemy : Mask::Hero;
    for (const Collider* collider : Physics::OverlapCircleAll(point_, radius_, victims)) {
        Creature* victim = collider->Object().Get<Creature>();
        if (!victim || std::ranges::count(mHittedIds, victim->id) > 0)
            continue;
        // The list is shared by all four falls and is not cleared, so a victim standing between
        // two of them is hit once. An attack of 20 becomes 50, and against defence 12 deals 39 to
        // 42.
        mHittedIds.push_back(victim->id);
        const int damage =
            DamageParticle::RollDamage(static_cast<float>(pCreature->pStatus->pAtk) * Multiplier, *victim);
        victim->Hit(pCreature, damage, victim->GetLastCenterPos(), Master::Sound::Type::None,
                    Master::Sound::Type::None);
    }
}

} // namespace Deepcall
