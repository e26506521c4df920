/*
 * Draws a sprite, or a plain quad without one, snapped to whole pixels of the target. `Draw` picks
 * the sprite, fits its area into the rectangle and clips to the filled part, and `drawSlices` then
 * splits it into nine quads. Areas and slices are in the object's local space, while the clip is
 * in the target's. Filling cuts the finished picture instead of resizing it, so borders keep their
 * shape as the amount changes.
 */
#include "engine/ui/Image.hpp"

#include "engine/assets/Sprite.hpp"
#include "engine/render/Painter.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

#include <array>

namespace Engine {
namespace {

constexpr float ArtScale = Screen::PixelsPerArtPixel;

Rect fitted(const Rect& area, const Sprite& sprite, Image::Fit fit) {
    if (fit == Image::Fit::Stretch)
        return area;
    const Vec2 scales = area.Size() / sprite.Size();
    // The smallest scale wins: a 20 by 10 sprite in a 100 by 30 area has scales 5 and 3, so it
    // takes 3, or `ArtScale` if that is less.
    return Rect::Around(area.Center(), sprite.Size() * std::min({scales.x, scales.y, ArtScale}));
}

Rect filledPart(Rect area, Image::Fill fill, float amount) {
    const Vec2 hidden = area.Size() * (1 - Clamp01(amount));
    switch (fill) {
    case Image::Fill::FromLeft: area.max.x -= hidden.x; break;
    case Image::Fill::FromBottom: area.max.y -= hidden.y; break;
    }
    return area;
}

/// The four cuts along one side; margins that do not fit shrink together.
std::array<float, 4> cuts(float from, float to, float first, float last) {
    // Margins of 40 and 40 on a side of 60 are scaled by 0.75, which cuts at 0, 30, 30 and 60 and
    // leaves the middle empty.
    const float scale = first + last > to - from ? (to - from) / (first + last) : 1;
    return {from, from + first * scale, to - last * scale, to};
}

/// A sprite without a border has only its middle slice.
void drawSlices(Painter& painter, const Affine& toScreen, const Rect& area, const Sprite& sprite, Color color) {
    const auto [left, top, right, bottom] = sprite.border;
    const auto xs = cuts(area.min.x, area.max.x, left * ArtScale, right * ArtScale);
    const auto ys = cuts(area.min.y, area.max.y, bottom * ArtScale, top * ArtScale);
    const auto us = cuts(sprite.area.min.x, sprite.area.max.x, left, right);
    const auto vs = cuts(sprite.area.min.y, sprite.area.max.y, top, bottom);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect slice{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // Rows go up on the screen but down in the texture, so row 0, the lowest, reads from
            // `vs[2]` to `vs[3]`.
            const Rect source{{us[column], vs[2 - row]}, {us[column + 1], vs[3 - row]}};
            if (row == 1 && column == 1 && sprite.opaqueMiddle)
                painter.DrawOpaqueQuad(toScreen, slice, *sprite.texture, source, color);
            else
                painter.DrawQuad(toScreen, slice, *sprite.texture, source, color);
        }
}

} // namespace

void Image::SetNativeSize() {
    if (pSprite)
        RectOf(*this).SetSize(pSprite->Size() * ArtScale);
}

void Image::Draw(Painter& painter) const {
    const auto* button = Object().Get<Button>();
    const Sprite* sprite = button && button->LookSprite() ? button->LookSprite() : pSprite;
    const Rect area = sprite ? fitted(RectOf(*this).LocalRect(), *sprite, pFit) : RectOf(*this).LocalRect();
    if (area.IsEmpty())
        return;

    // In the window's pixels, with a corner on a whole one: an edge through their centres would sample the neighbours.
    Painter exact = painter;
    // The view moves out of the painter and into `toTarget`, so it is not applied twice.
    Affine toTarget = std::exchange(exact.pView, {}) * Object().LocalToWorld();
    // Shifts without resizing: a corner at (10.4, 20.7) goes to (10, 21).
    toTarget.origin += Rounded(toTarget.Point(area.min)) - toTarget.Point(area.min);
    if (pFillAmount < 1)
        exact.pClip = exact.pClip.Intersection(toTarget.Bounds(filledPart(area, pFill, pFillAmount)));

    if (sprite)
        drawSlices(exact, toTarget, area, *sprite, pColor);
    else
        exact.DrawOpaqueQuad(toTarget, area, *Texture::White(), {{0, 0}, {1, 1}}, pColor);
}

} // namespace Engine
