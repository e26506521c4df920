#pragma once

#include "core/Prelude.hpp"
#include "creatures/CreatureStatus.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// What heroes, monsters and townspeople have in common.
class Creature : public Component {
public:
    CreatureStatusPtr pStatusBase;
    CreatureStatusPtr pStatusEquiped;
    CreatureStatusPtr pStatus;
    bool pStar = false; ///< Takes no damage.

    bool IsAlive() const;
    Vec2 GetFootPos() const;
    Vec2 GetCenterPos() const;
};

} // namespace Deepcall
