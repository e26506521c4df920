/*
 * Gives two monster sprays their strike against heroes, both with small damage that is passed on
 * without looking at defence. One limits itself by remembering whom it has hit, the other by the
 * pause of its base class.
 */
#include "combat/particles/SprayParticles.hpp"

#include "combat/Blows.hpp"
#include "core/Layers.hpp"
#include "creatures/Creature.hpp"
#include "engine/base/Random.hpp"
#include "engine/physics/Physics.hpp"

namespace Deepcall {

bool BlobAttackParticle::strike(Vec2 point_, float radius_) {
    constexpr int Damage = 5;
    Creature* hero = creatureOf(Physics::OverlapCircle(point_, radius_, Mask::Hero));
    if (!hero || std::ranges::count(mHittedId, hero->id) > 0)
        return false;
    mHittedId.push_back(hero->id);
    Blows::HitAnonymously(*hero, Damage, point_);
    return true;
}

// Keeps no list of ids, so the same hero can be struck again after each pause of 0.1 seconds.
bool GhastAttackParticle::strike(Vec2 point_, float radius_) {
    Creature* hero = creatureOf(Physics::OverlapCircle(point_, radius_, Mask::Hero));
    if (hero)
        Blows::HitAnonymously(*hero, Random::Range(1, 5), point_);
    return hero != nullptr;
}

} // namespace Deepcall
