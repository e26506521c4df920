#pragma once

#include "core/sprites/AtlasAttachment.hpp"
#include "engine/ui/Image.hpp"

namespace Deepcall {

/// Gives an image of the interface a sprite by name.
class AtlasAttachImage : public AtlasAttachment {
public:
    Ref<Image> pImage;

private:
    void show(const Sprite* sprite_) override {
        if (pImage)
            pImage->pSprite = sprite_;
    }
};

} // namespace Deepcall
