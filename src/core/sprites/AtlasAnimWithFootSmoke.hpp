#pragma once

#include "core/sprites/AtlasAnim.hpp"

namespace Deepcall {

class Creature;

/// A creature's animation that raises dust at every foot-fall and, for a heavy one, shakes the ground nearby.
class AtlasAnimWithFootSmoke : public AtlasAnim {
public:
    Ref<Creature> pCreature;
    bool pIsQuake = false;
    float pQuakeMagnitude = 0.02f;
    float pQuakeDuration = 0.2f;

private:
    void onFrame(std::string_view cell_name_) override;
};

} // namespace Deepcall
