#pragma once

#include "engine/base/Color.hpp"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// Pixels in rows from the top, with straight alpha.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Picture() = default;
    Picture(int columns, int rows, Color32 fill = {});

    /// Empty when the file cannot be read.
    static Picture Load(const std::string& path);
    bool SavePng(const std::string& path) const;

    /// Copies `other` with its top left corner at (left, top); what falls outside is dropped.
    void Paste(const Picture& other, int left, int top);

    Color32& At(int x, int y) { return pixels[index(x, y)]; }
    Color32 At(int x, int y) const { return pixels[index(x, y)]; }
    bool operator==(const Picture&) const = default;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

/// A picture to draw with. A file is only measured until something draws it.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Filter { Point, Smooth };

    static std::shared_ptr<Texture> FromPicture(Picture picture, Filter filter = Filter::Point);
    /// None when there is no PNG at the path.
    static std::shared_ptr<Texture> FromFile(const std::string& path);
    /// One white pixel.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Vec2 Size() const { return {mWidth, mHeight}; }
    Filter GetFilter() const { return mFilter; }

    Picture Pixels() const;
    /// Hands its pixels over a band of rows at a time, from the top, so that a large file is never whole in memory.
    /// The rows may be changed in place. False when the file cannot be read.
    bool ReadRows(const std::function<void(int top, int rows, std::span<Color32> pixels)>& band) const;
    /// For a texture made from a picture: the pixels to change, which are then uploaded again.
    Picture& Edit();
    int Revision() const { return mRevision; }

private:
    Texture() = default;

    std::string mPath;
    Picture mPicture;
    int mWidth = 0;
    int mHeight = 0;
    int mRevision = 0;
    Filter mFilter = Filter::Point;
};

} // namespace Engine
