/*
 * Records the object's position once, on waking, and puts it back whenever a shake completes or is
 * killed; a position read at the start of an overlapping shake could already be displaced.
 */
#include "core/services/PositionShake.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {

void PositionShake::Awake() {
    mRestPos = Object().LocalPosition();
}

void PositionShake::Shake(float duration_, float magnitude_) {
    // The tween's callbacks check the reference first, since the component may be gone by then.
    const auto rest = [self = Ref(this)] {
        if (self)
            self->Object().SetLocalPosition(self->mRestPos);
    };
    Tweens::Shake(Object(), duration_, magnitude_).OnComplete(rest).OnKill(rest);
}

} // namespace Deepcall
