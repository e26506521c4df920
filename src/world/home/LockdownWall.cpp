/*
 * Picks the sprites of a wall-like piece from its joint: a face, except for a fence, and four top
 * quarters.
 */
#include "world/home/LockdownWall.hpp"

#include "world/home/PlacedItem.hpp"
#include "world/home/WallJoint.hpp"

namespace Deepcall {

void LockdownWall::Join(const WallJoint& joint_) {
    const Master::Addon::Category category = PlacedItem::GetCategory(*pItem);
    const bool fence = category == Master::Addon::Category::Fence;
    if (!fence)
        pSpriteWall->pSprite =
            pItem->LoadWallSprite(joint_.GetFaceCell(category == Master::Addon::Category::WallShort));

    int quarter = 0;
    for (const Ref<SpriteRenderer>& ceil : {pSpriteCeil1, pSpriteCeil2, pSpriteCeil3, pSpriteCeil4}) {
        // Quarters are numbered from 1 in the order of the list above, so reordering the renderers
        // would swap their sprites.
        const std::string cell = joint_.GetQuarterCell(++quarter);
        ceil->pSprite = fence ? pItem->LoadWallSprite(cell) : pItem->LoadCeilSprite(cell);
    }
}

} // namespace Deepcall
