#pragma once

#include "engine/ui/Graphic.hpp"

namespace Engine {

struct Sprite;

/// A sprite, or without one a plain colour. A sprite with a border is drawn as nine slices.
class Image final : public Graphic {
public:
    enum class Fit {
        Stretch,
        /// Undistorted, in the middle, and never larger than in the world, so that the art's pixels stay even.
        Natural,
    };
    enum class Fill { FromLeft, FromBottom };

    explicit Image(const Sprite* sprite = nullptr, Color color = {}) : pSprite(sprite) { pColor = color; }

    const Sprite* pSprite;
    Fit pFit = Fit::Stretch;
    /// The share that is shown, 0 to 1.
    float pFillAmount = 1;
    Fill pFill = Fill::FromLeft;

    /// Makes the rectangle as large as the sprite is in the world.
    void SetNativeSize();

    void Draw(Painter& painter) const override;
};

} // namespace Engine
