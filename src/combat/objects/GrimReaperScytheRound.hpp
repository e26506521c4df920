#pragma once

#include "combat/objects/AttackObject.hpp"

namespace Deepcall {

/// A scythe that circles the spot where its caster stood.
class GrimReaperScytheRound : public AttackObject {
public:
    void Update() override;

private:
    bool begin() override;

    float mAngle = 300; ///< Degrees a second.
    Vec2 mCenterPos{};
};

} // namespace Deepcall
