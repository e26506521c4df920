#pragma once

#include "core/sprites/AtlasAttachment.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Deepcall {

/// Gives a sprite renderer a sprite by name.
class AtlasAttachSprite : public AtlasAttachment {
public:
    Ref<SpriteRenderer> pRenderer;

private:
    void show(const Sprite* sprite_) override {
        if (pRenderer)
            pRenderer->pSprite = sprite_;
    }
};

} // namespace Deepcall
