#pragma once

#include "creatures/Creature.hpp"
#include "engine/behaviour/BehaviourTree.hpp"

/// The pieces that the templates of heroes and monsters are put together from.
namespace Deepcall::Body {

/// Gives the animator every cell that the atlas has of the image, and shows the creature standing.
void Dress(AtlasAnim& anim_, std::string_view atlas_, std::string_view image_);
/// A box that stands on the feet.
BoxCollider* AddBox(GameObject& object_, Vec2 size_);
/// Buffs, a path follower and a behaviour tree.
void AddMind(Creature& creature_, BehaviourGraph graph_, float speed_unit_ = 1);

} // namespace Deepcall::Body
