#pragma once

#include "engine/base/Color.hpp"
#include "engine/tween/Tween.hpp"

#include <vector>

namespace Engine {

class GameObject;

/// Makes tweens. Each reads its start value when it starts, and dies with its owner or target.
namespace Tweens {

/// An empty sequence. Its callbacks may capture `owner`, and must hold anything else by `Ref`.
Tween Sequence(Entity& owner);
/// Stopped by `KillAll`, like every tween.
Tween DelayedCall(Entity& owner, float seconds, Action action);
/// A delayed call that `KillAll` leaves alone.
Tween Timer(Entity& owner, float seconds, Action action);

/// Applies eased progress, 0 to 1.
using Apply = std::function<void(float)>;
/// The general form: `begin` runs when the tween starts, reads the start values and answers how to apply progress.
Tween Animate(Entity& target, float seconds, std::function<Apply()> begin);
Tween Float(Entity& target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);

Tween Move(GameObject& object, Vec2 to, float seconds);
Tween LocalMove(GameObject& object, Vec2 to, float seconds);
Tween LocalMoveBy(GameObject& object, Vec2 offset, float seconds);
/// One coordinate; the other is left to whoever else moves it.
Tween LocalMoveX(GameObject& object, float to, float seconds);
Tween LocalMoveY(GameObject& object, float to, float seconds);

/// Along a Catmull-Rom curve from where the object stands through `points`; even speed under a linear ease.
Tween Path(GameObject& object, std::vector<Vec2> points, float seconds);

/// To `to` in `jumps` arcs of `height`; linear unless another ease is set.
Tween Jump(GameObject& object, Vec2 to, float height, int jumps, float seconds);
Tween LocalJump(GameObject& object, Vec2 to, float height, int jumps, float seconds);

/// Local rotation, through the whole angle however large.
Tween RotateBy(GameObject& object, float degrees, float seconds);

Tween Scale(GameObject& object, Vec2 to, float seconds);
Tween Scale(GameObject& object, float to, float seconds);

/// Shakes the local position, fading out, and ends where it began. `vibrato` is in shakes a second; `randomness`,
/// in degrees, is how far each shake may stray from going straight back.
Tween Shake(GameObject& object, float seconds, float strength, int vibrato = 10, float randomness = 90);
/// The same for the local scale.
Tween ShakeScale(GameObject& object, float seconds, float strength, int vibrato = 10, float randomness = 90);
/// Springs the scale out by `punch` and back to where it began.
Tween PunchScale(GameObject& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Animates a colour that lives as long as `target`.
Tween Tint(Entity& target, Color& color, Color to, float seconds);
Tween Fade(Entity& target, Color& color, float alpha, float seconds);

/// For a sprite renderer, an image, a text or anything else with a `pColor`.
template <class T>
Tween Tint(T& target, Color to, float seconds) {
    return Tint(target, target.pColor, to, seconds);
}

template <class T>
Tween Fade(T& target, float alpha, float seconds) {
    return Fade(target, target.pColor, alpha, seconds);
}

/// Kills every tween but the timers; none completes.
void KillAll();
/// Kills the tweens, outside sequences, that `owner` owns or is the target of.
void KillOwnedBy(const Entity& owner);
std::size_t PlayingCount();

} // namespace Tweens
} // namespace Engine
