#include "bake/art/Atlas.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace Bake {
namespace {

constexpr int SmallestSide = 64, LargestSide = 2048;
/// Each picture's outermost pixels are repeated this far, so that sampling at its rim never meets a neighbour. Where
/// the picture was cut out of a clear rim, the clear is what lies beyond, and sampling there must find it.
constexpr int Bleed = 1;

/// A picture, and which of its sides (left, top, right, bottom) were cut out of a clear rim.
using Placed = std::pair<Image, std::array<bool, 4>>;
using Places = std::map<Placed, Area>;

Placed placedOf(const Sprite& sprite) {
    const auto [left, top, right, bottom] = sprite.rim;
    return {sprite.image, {left > 0, top > 0, right > 0, bottom > 0}};
}

/// Fills shelves of the given width, tallest pictures first, and answers the height used.
int shelve(Places& places, int width) {
    std::vector<Area*> order;
    for (auto& [image, area] : places)
        order.push_back(&area);
    std::ranges::stable_sort(order, std::greater{}, &Area::height);
    int x = 0, y = 0, bottom = 0;
    for (Area* area : order) {
        if (area->width + 2 * Bleed > width)
            return LargestSide + 1;
        if (x + area->width + 2 * Bleed > width) {
            x = 0;
            y = bottom;
        }
        area->x = x + Bleed;
        area->y = y + Bleed;
        x += area->width + 2 * Bleed;
        bottom = std::max(bottom, y + area->height + 2 * Bleed);
    }
    return bottom;
}

void drawWithBleed(Image& sheet, const Placed& placed, Area area) {
    const auto& [image, isCut] = placed;
    const auto [left, top, right, bottom] = isCut;
    for (int y = -Bleed; y < area.height + Bleed; ++y)
        for (int x = -Bleed; x < area.width + Bleed; ++x) {
            const bool isClear =
                (x < 0 && left) || (y < 0 && top) || (x >= area.width && right) || (y >= area.height && bottom);
            sheet.Set(area.x + x, area.y + y,
                      isClear ? Pixel{}
                              : image.Get(std::clamp(x, 0, area.width - 1), std::clamp(y, 0, area.height - 1)));
        }
}

/// Whether every pixel of the middle slice, and of the ring around it that smooth sampling at its edge reads, is
/// opaque. The bleed repeats the picture's outermost pixels, so the ring ends at the picture's edge. A sprite cut to
/// what is visible has a clear rim, so it is not.
bool hasOpaqueMiddle(const Sprite& sprite) {
    if (std::ranges::any_of(sprite.rim, [](int side) { return side > 0; }))
        return false;
    const auto [left, top, right, bottom] = sprite.border;
    const Image& image = sprite.image;
    const int fromX = std::max(left - 1, 0), toX = std::min(image.Width() - right + 1, image.Width());
    const int fromY = std::max(top - 1, 0), toY = std::min(image.Height() - bottom + 1, image.Height());
    if (fromX >= toX || fromY >= toY)
        return false;
    for (int y = fromY; y < toY; ++y)
        for (int x = fromX; x < toX; ++x)
            if (AlphaOf(image.Get(x, y)) != 255)
                return false;
    return true;
}

} // namespace

std::optional<Atlas> PackAtlas(const std::vector<Sprite>& sprites) {
    Places places;
    for (const Sprite& sprite : sprites)
        places[placedOf(sprite)] = {0, 0, sprite.image.Width(), sprite.image.Height()};
    int width = SmallestSide;
    while (shelve(places, width) > width) {
        width *= 2;
        if (width > LargestSide)
            return std::nullopt;
    }

    Atlas atlas{Image(width, shelve(places, width))};
    for (const auto& [placed, area] : places)
        drawWithBleed(atlas.image, placed, area);
    for (const Sprite& sprite : sprites) {
        const Area area = places.at(placedOf(sprite));
        atlas.index += fmt::format("{} {} {} {} {} {:g} {:g} {} {} {:d}\n", sprite.name, area.x, area.y, area.width,
                                   area.height, sprite.pivotX, sprite.pivotY, fmt::join(sprite.border, " "),
                                   fmt::join(sprite.rim, " "), static_cast<int>(hasOpaqueMiddle(sprite)));
    }
    return atlas;
}

} // namespace Bake
