#pragma once

#include "combat/weapons/Weapon.hpp"

namespace Deepcall {

/// How the hit box of a skill or of a monster's attack strikes. Left alone: every creature once.
struct HitRules {
    float multiplier = 0;
    int hits = Weapon::SingleHit;
    float hitWait = 0.2f;
    float expire = 0;
    bool neverMisses = false;
};

/// Makes the hit box of that name for `owner_`, at `pos_` within `parent_` or else in the world under the skill
/// runner. The caller destroys it. None when its template is missing.
Weapon* SpawnHitBox(std::string_view name_, Creature* owner_, const HitRules& rules_, Vec2 pos_,
                    GameObject* parent_ = nullptr);

} // namespace Deepcall
