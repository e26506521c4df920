#pragma once

#include "world/floor/Gate.hpp"

namespace Deepcall {

/// The gate to the treasure room. Its two stones show which key opens it.
class TreasureGate : public Gate {
public:
    enum StoneColor : int { NoStone, Red, Blue, Gold };

    static constexpr Doors DoorLayout{0.2f, 0.6f, 2};

    Ref<SpriteRenderer> pStoneLeft;
    Ref<SpriteRenderer> pStoneRight;
    const Sprite* pSpriteStoneRed = nullptr;
    const Sprite* pSpriteStoneBlue = nullptr;
    const Sprite* pSpriteStoneGold = nullptr;

    TreasureGate() : Gate(DoorLayout) {}

    void SetStones(int color_);
    int GetColor() const { return mColor; }

private:
    int mColor = NoStone;
};

} // namespace Deepcall
