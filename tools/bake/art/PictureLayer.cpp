/*
 * Paints a tree of layers from the leaves up. Paint draws a layer's own SVG, lays its painted
 * children over it in order with combine, then applies shade and outline to the result as one
 * shape. A child's edge and blend are read by its parent, since they act on what lies beneath;
 * those of the topmost layer have no effect here.
 */
#include "bake/art/PictureLayer.hpp"

#include "bake/common/Canvas.hpp"

#include <algorithm>
#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <memory>

namespace Bake {
namespace {

// The view box has the size of the image, so one unit is one pixel and the corner of the box falls
// on pixel (0, 0): with a box at (-16, -16), the point (0, 0) lands on (16, 16).
void rasterise(const std::string& svg, Area box, Image& image) {
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}">{4}</svg>)",
        box.x, box.y, box.width, box.height, svg);
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    const Canvas canvas(image);
    const RsvgRectangle viewport{0, 0, static_cast<double>(box.width), static_cast<double>(box.height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.Context(), &viewport, &error))
        throw std::runtime_error(error->message);
}

bool isSolid(const Image& image, int x, int y) {
    return AlphaOf(image.Get(x, y)) >= 128;
}

bool bordersOn(const Image& shape, int x, int y) {
    return !isSolid(shape, x, y) && (isSolid(shape, x - 1, y) || isSolid(shape, x + 1, y) || isSolid(shape, x, y - 1) ||
                                     isSolid(shape, x, y + 1));
}

/// Replaces each pixel in and around `area` by what `paint(x, y, pixel)` answers.
template <typename Painter>
void repaint(Image& image, Area area, Painter paint) {
    // The ring of one pixel around the area is where bordersOn can hold. It may lie outside the
    // image, so Get and Set must bear such coordinates.
    for (int y = area.y - 1; y <= area.y + area.height; ++y)
        for (int x = area.x - 1; x <= area.x + area.width; ++x)
            image.Set(x, y, paint(x, y, image.Get(x, y)));
}

/// Light falls from the top left: a tone up along that side, a tone down along the other.
void shade(Image& image, int depth, const Palette& palette) {
    constexpr int PixelsPerDepth = 6, SmallestHighlighted = 4;
    const Image shape = image;
    const Area area = shape.Bounds();
    const int size = std::min(area.width, area.height);
    // A solid square of 12 pixels gets a depth of 13 / 6 = 2 and a gleam of (2 + 1) / 2 = 1: its
    // last two columns and rows darken, and the rest of its first column and row brightens.
    if (depth == PictureLayer::FittingShade)
        depth = std::max(1, (size + 1) / PixelsPerDepth);
    const int gleam = size < SmallestHighlighted ? 0 : (depth + 1) / 2;
    // A line one pixel thick is not shaded across its width, or all of it would count as shadow.
    const int across = area.width > 1 ? depth : 0, down = area.height > 1 ? depth : 0;
    repaint(image, area, [&](int x, int y, Pixel pixel) {
        if (!isSolid(shape, x + across, y + down))
            return palette.Shifted(pixel, -1);
        return isSolid(shape, x - gleam, y - gleam) ? pixel : palette.Shifted(pixel, 1);
    });
}

void combine(Image& below, const Image& top, const PictureLayer& layer, const Palette& palette) {
    repaint(below, top.Bounds(), [&](int x, int y, Pixel pixel) {
        if (layer.edge != 0 && bordersOn(top, x, y))
            pixel = palette.Shifted(pixel, -layer.edge);
        switch (layer.blend) {
        case PictureLayer::Blend::Inside: return Over(Faded(top.Get(x, y), AlphaOf(pixel)), pixel);
        case PictureLayer::Blend::Erase: return Faded(pixel, 255 - AlphaOf(top.Get(x, y)));
        default: return Over(top.Get(x, y), pixel);
        }
    });
}

} // namespace

// The brackets keep the nesting apart. A new field that alters the picture has to be added here.
std::string PictureLayer::Describe() const {
    std::string text = fmt::format("({} {} {} {} {}", shade, edge, outline, static_cast<int>(blend), svg);
    for (const PictureLayer& child : children)
        text += child.Describe();
    return text + ')';
}

Image Paint(const PictureLayer& layer, Area box, const Palette& palette) {
    Image image(box.width, box.height);
    if (!layer.svg.empty())
        rasterise(layer.svg, box, image);
    for (const PictureLayer& child : layer.children)
        combine(image, Paint(child, box, palette), child, palette);
    // Shading comes before the outline, so that the outline is neither shaded nor counted in the
    // shape's size.
    if (layer.shade != 0)
        shade(image, layer.shade, palette);
    if (layer.outline != 0) {
        // The test needs the shape without its outline: opaque pixels just painted would count as
        // solid, and the outline would spread.
        const Image shape = image;
        repaint(image, shape.Bounds(),
                [&](int x, int y, Pixel pixel) { return bordersOn(shape, x, y) ? layer.outline : pixel; });
    }
    return image;
}

} // namespace Bake
