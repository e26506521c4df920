#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

#include <array>

namespace Engine {
class ParticleSystem;
}

namespace Deepcall {

class Creature;

/// Four rock falls round the effect, which together strike each of the owner's opponents once.
class FallRockParticle : public Component {
public:
    /// West, east, north and south.
    static constexpr std::array<Vec2, 4> FallPoints{{{-2, 0}, {2, 0}, {0, 2}, {0, -2}}};

    std::array<Ref<ParticleSystem>, FallPoints.size()> pFallParticles;
    Ref<Creature> pCreature;

    void LateUpdate() override;

private:
    void crush(Vec2 point_, float radius_);

    std::vector<std::int64_t> mHittedIds;
};

} // namespace Deepcall
