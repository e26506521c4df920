#pragma once

#include "combat/particles/DamageParticle.hpp"

namespace Deepcall {

/// A hero's storm: it strikes monsters, one at a time, with the attack of its owner.
class StormParticle : public DamageParticle {
public:
    Ref<Creature> pCreature;

protected:
    using DamageParticle::DamageParticle;

    void hit(Creature& enemy_, float multiplier_, Vec2 pos_) const;
};

/// Each gust strikes in a wide box, whatever its size.
class AirElementalParticle : public StormParticle {
public:
    AirElementalParticle() : StormParticle(0.12f) {}

private:
    bool strike(Vec2 point_, float radius_) override;
};

class IceStormParticle : public StormParticle {
public:
    IceStormParticle() : StormParticle(0.1f) {}

private:
    bool strike(Vec2 point_, float radius_) override;
};

} // namespace Deepcall
