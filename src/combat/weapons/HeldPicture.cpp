/*
 * Places a held weapon's picture relative to its box and its wielder, in LateUpdate so that it
 * follows the frame's movement.
 */
#include "combat/weapons/HeldPicture.hpp"

#include "combat/Facing.hpp"
#include "core/Layers.hpp"
#include "creatures/Creature.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Deepcall {

void HeldPicture::LateUpdate() {
    // In line with the body, a short blade would be hidden by the head.
    constexpr float RightHand = 0.36f;

    const Facing swing{pWeapon->GetSwingDirection()};
    const Vec2 grip = pWeapon->Object().Position();
    // Just the x part of the sideways shift is used, so the picture moves aside for swings up or
    // down and not for level ones.
    Object().SetPosition(grip + Vec2{swing.Aside(RightHand).x, HandHeight});

    const Creature* wielder = pWeapon->pCreature;
    if (!wielder)
        return;
    // Behind means sharing the wielder's layer, where an order one lower draws the picture beneath
    // the body.
    const bool behind = swing.direction == Defines::Direction::Up || grip.y > wielder->GetLastCenterPos().y;
    SpriteRenderer& picture = *pWeapon->pRenderer;
    picture.pSortingLayer = behind ? wielder->GetRenderer().pSortingLayer : SortLayer::Weapon;
    picture.pSortingOrder = wielder->GetRenderer().pSortingOrder - 1;
}

} // namespace Deepcall
