#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Effect.hpp"
#include "masterdata/Sound.hpp"

namespace Deepcall {

class Creature;
class Weapon;

/// What the player sees of a fight.
namespace Show {

using Effect = Master::Effect::Type;

/// None when the effect's template is missing.
GameObject* At(Effect effect_, Vec2 point_);
/// The effect moves with the object and goes with it.
void On(Effect effect_, GameObject& object_, Vec2 offset_ = {});
void OnBody(Effect effect_, Creature& creature_);
/// A hit box's damage callback: a large flash somewhere on the target.
void LargeHit(Weapon& sender_, Creature& target_);

void Shake(float seconds_, float strength_);

} // namespace Show
} // namespace Deepcall
