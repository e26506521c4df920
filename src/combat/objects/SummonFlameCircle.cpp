/*
 * Turns the circle in 1.5 seconds, then leaves it still until its Life is over.
 */
#include "combat/objects/SummonFlameCircle.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {

void SummonFlameCircle::Start() {
    Tweens::RotateBy(Object(), 360, 1.5f);
    Object().DestroyAfter(Life);
}

} // namespace Deepcall
