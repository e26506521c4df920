/*
 * Places a sprite by its object's transform, sharing one placement between bounds and drawing so
 * that both mirror alike.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/assets/Sprite.hpp"
#include "engine/render/Painter.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {
namespace {

Affine placementOf(const SpriteRenderer& renderer) {
    // The flip applies first, in the sprite's own space: with `pFlipX`, (2, 1) becomes (-2, 1)
    // before the object's transform.
    return renderer.Object().LocalToWorld() * Affine{{renderer.pFlipX ? -1 : 1, 0}, {0, renderer.pFlipY ? -1 : 1}};
}

} // namespace

Rect SpriteRenderer::Bounds() const {
    return placementOf(*this).Bounds(pSprite ? pSprite->Bounds() : Rect{});
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (pSprite)
        painter.DrawSprite(placementOf(*this), *pSprite, pColor);
}

} // namespace Engine
