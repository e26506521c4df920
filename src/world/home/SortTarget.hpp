#pragma once

#include "core/Prelude.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Deepcall {

/// On a hero, a tree or an upright placed item: the director orders all of these by their height on the screen.
class SortTarget : public Component {
public:
    Ref<SpriteRenderer> pSpriteRenderer;
    Ref<SortingGroup> pSortingGroup; ///< Used when there is no sprite renderer.

    void SetOrder(int order_) const {
        if (pSpriteRenderer)
            pSpriteRenderer->pSortingOrder = order_;
        else
            pSortingGroup->pSortingOrder = order_;
    }
};

} // namespace Deepcall
