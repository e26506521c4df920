#pragma once

#include "core/Prelude.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Light.hpp"

#include <string_view>

namespace Deepcall {

/// Values of `GameObject::pLayer`.
namespace Layer {
inline constexpr int Wall = 8;
inline constexpr int Hero = 9;
inline constexpr int Enemy = 10;
inline constexpr int HitBox = 11;
inline constexpr int Trigger = 13;
/// Whatever else stops the leader: NPCs, trees, stones, placed items.
inline constexpr int Solid = 14;
} // namespace Layer

namespace Mask {
inline constexpr LayerMask Wall = MaskOf(Layer::Wall);
inline constexpr LayerMask Hero = MaskOf(Layer::Hero);
inline constexpr LayerMask Enemy = MaskOf(Layer::Enemy);
inline constexpr LayerMask Trigger = MaskOf(Layer::Trigger);
inline constexpr LayerMask Solid = MaskOf(Layer::Solid);
} // namespace Mask

/// Values of `Renderer::pSortingLayer`, back to front.
namespace SortLayer {
inline constexpr int Backdrop = -30;
inline constexpr int MapGround = -20;
/// What lies flat on the ground: placed floors, shadows, cracks.
inline constexpr int Decal = -10;
/// Monsters are ordered by their list and not by where they stand, so they must not be able to hide a hero.
inline constexpr int Enemy = -1;
/// Creatures and whatever stands among them.
inline constexpr int Default = 0;
inline constexpr int Weapon = 10;
inline constexpr int MapOverhead = 20;
/// From here on nothing is darkened by the night or the dungeon.
inline constexpr int Effect = Lighting::FirstUnlitLayer;
inline constexpr int Balloon = Effect + 10;

/// The tile maps' layers go by name.
constexpr int FromName(std::string_view name_) {
    if (name_ == "MapGround")
        return MapGround;
    return name_ == "MapOverhead" ? MapOverhead : Default;
}
} // namespace SortLayer

} // namespace Deepcall
