#pragma once

#include "combat/particles/DamageParticle.hpp"

namespace Deepcall {

/// The blob's spray: a little damage, once for each hero.
class BlobAttackParticle : public DamageParticle {
public:
    BlobAttackParticle() : DamageParticle(0) {}

private:
    bool strike(Vec2 point_, float radius_) override;

    std::vector<std::int64_t> mHittedId;
};

/// The ghast's breath: a little damage, over and over.
class GhastAttackParticle : public DamageParticle {
public:
    GhastAttackParticle() : DamageParticle(0.1f) {}

private:
    bool strike(Vec2 point_, float radius_) override;
};

} // namespace Deepcall
