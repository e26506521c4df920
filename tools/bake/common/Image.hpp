#pragma once

#include "bake/common/Files.hpp"

#include <cstdint>

namespace Bake {

/// 0xAARRGGBB, premultiplied.
using Pixel = std::uint32_t;

constexpr unsigned AlphaOf(Pixel pixel) {
    return pixel >> 24;
}
/// The pixel with all four channels multiplied by `amount` / 255.
Pixel Faded(Pixel pixel, unsigned amount);
Pixel Over(Pixel top, Pixel bottom);

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory, its rows from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = 0);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Pixel* Data() { return mPixels.data(); }
    /// Clear outside the picture.
    Pixel Get(int x, int y) const { return contains(x, y) ? mPixels[y * mWidth + x] : 0; }
    /// Does nothing outside the picture.
    void Set(int x, int y, Pixel pixel) {
        if (contains(x, y))
            mPixels[y * mWidth + x] = pixel;
    }

    /// The smallest area that holds everything visible; empty for a blank picture.
    Area Bounds() const;
    Image Cropped(Area area) const;
    void Draw(const Image& top, int left, int upper, int scale = 1);
    /// With straight alpha.
    void WritePng(const Path& file) const;

    auto operator<=>(const Image&) const = default;

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Pixel> mPixels;
};

} // namespace Bake
