#pragma once

#include "core/Prelude.hpp"
#include "core/state/Records.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Deepcall {

class WallJoint;

/// The view of a wall, short wall or fence: a face, and a top in four quarters.
class LockdownWall : public Component {
public:
    GameItemPtr pItem;
    Ref<SpriteRenderer> pSpriteWall;  ///< None for a fence.
    Ref<SpriteRenderer> pSpriteCeil1; ///< Top left.
    Ref<SpriteRenderer> pSpriteCeil2; ///< Top right.
    Ref<SpriteRenderer> pSpriteCeil3; ///< Bottom left.
    Ref<SpriteRenderer> pSpriteCeil4; ///< Bottom right.

    void Join(const WallJoint& joint_);
};

} // namespace Deepcall
