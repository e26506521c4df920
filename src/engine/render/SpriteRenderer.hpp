#pragma once

#include "engine/base/Color.hpp"
#include "engine/render/Renderer.hpp"

namespace Engine {

struct Sprite;

/// Draws a sprite with its pivot on the object's position.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(const Sprite* sprite = nullptr) : pSprite(sprite) {}

    const Sprite* pSprite;
    Color pColor;
    /// Mirrors about the pivot.
    bool pFlipX = false;
    bool pFlipY = false;

    /// Empty, at the object's position, without a sprite.
    Rect Bounds() const override;
    void Draw(Painter& painter) const override;
};

} // namespace Engine
