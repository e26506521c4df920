/*
 * Shows a gate's stone colour by giving both stones the same sprite, or no sprite for `NoStone`.
 */
#include "world/floor/TreasureGate.hpp"

namespace Deepcall {

void TreasureGate::SetStones(int color_) {
    mColor = color_;
    const Sprite* const sprites[]{nullptr, pSpriteStoneRed, pSpriteStoneBlue, pSpriteStoneGold};
    if (color_ >= NoStone && color_ <= Gold)
        pStoneLeft->pSprite = pStoneRight->pSprite = sprites[color_];
}

} // namespace Deepcall
