#pragma once

#include "combat/objects/AttackObject.hpp"

namespace Deepcall {

/// A scythe thrown at the caster's target and back. It hurts only where it was thrown from.
class GrimReaperScythe : public AttackObject {
private:
    bool begin() override;
    void remove() override;
    void moveCaster();

    Tween mCasterSeq; ///< Goes on when the scythe has come to its end.
};

} // namespace Deepcall
