/*
 * Pulses the sprite between its own colour and an alarm tint without end, so only the timed
 * destruction stops it.
 */
#include "combat/objects/ArmorBreakIcon.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {

void ArmorBreakIcon::Start() {
    constexpr Color Alarm{1, 0, 0.2f};
    constexpr float Life = 10;
    Tweens::Tint(*pSpriteRenderer, Alarm, 0.4f).SetEase(Ease::InCubic).SetLoops(Tween::Forever, Loop::BackAndForth);
    Object().DestroyAfter(Life);
}

} // namespace Deepcall
