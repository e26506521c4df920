/*
 * Does arithmetic on premultiplied pixels and builds the picture operations on it. Reads and
 * writes go through Get and Set, which tolerate positions outside the picture, so cropping and
 * drawing need no clipping of their own.
 */
#include "bake/common/Image.hpp"

#include "bake/common/Canvas.hpp"

#include <algorithm>
#include <cairo.h>

namespace Bake {

Pixel Faded(Pixel pixel, unsigned amount) {
    Pixel faded = 0;
    // Adding 127 rounds to the nearest value: a channel of 3 faded by 128 gives (384 + 127) / 255
    // = 2, where plain division gives 1.
    for (int shift = 0; shift < 32; shift += 8)
        faded |= ((pixel >> shift & 0xFF) * amount + 127) / 255 << shift;
    return faded;
}

Pixel Over(Pixel top, Pixel bottom) {
    // The channels can be added as one number: with premultiplied pixels, top's are at most its
    // alpha and bottom's at most 255 minus it, so none carries into the next.
    return top == 0 ? bottom : top + Faded(bottom, 255 - AlphaOf(top));
}

Image::Image(int width, int height, Pixel fill)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height, fill) {}

Area Image::Bounds() const {
    int left = mWidth, upper = mHeight, right = 0, lower = 0;
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
            if (Get(x, y) != 0) {
                left = std::min(left, x);
                upper = std::min(upper, y);
                right = std::max(right, x + 1);
                // Rows are visited downwards, so the last hit is the lowest and needs no max.
                lower = y + 1;
            }
    // Any visible pixel makes right at least 1, so 0 means blank.
    return right == 0 ? Area{} : Area{left, upper, right - left, lower - upper};
}

Image Image::Cropped(Area area) const {
    Image cropped(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            cropped.Set(x, y, Get(area.x + x, area.y + y));
    return cropped;
}

void Image::Draw(const Image& top, int left, int upper, int scale) {
    for (int y = 0; y < top.mHeight * scale; ++y)
        for (int x = 0; x < top.mWidth * scale; ++x)
            if (const Pixel pixel = top.Get(x / scale, y / scale))
                Set(left + x, upper + y, Over(pixel, Get(left + x, upper + y)));
}

void Image::WritePng(const Path& file) const {
    Image copy = *this;
    const Canvas canvas(copy);
    if (cairo_surface_write_to_png(cairo_get_target(canvas.Context()), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw SourceError(file, "cannot be written");
}

} // namespace Bake
