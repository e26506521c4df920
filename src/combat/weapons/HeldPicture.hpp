#pragma once

#include "combat/weapons/Weapon.hpp"

namespace Deepcall {

/// On the child that pictures a held weapon. Hit boxes lie on the ground, like the bodies that they strike; this shows
/// the weapon in the hand above its box, and behind its wielder while it is on the far side.
class HeldPicture : public Component {
public:
    static constexpr float HandHeight = 0.25f;

    Ref<Weapon> pWeapon;

    void LateUpdate() override;
};

} // namespace Deepcall
