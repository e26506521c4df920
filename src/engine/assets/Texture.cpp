#include "engine/assets/Texture.hpp"

#include <SDL_image.h>

#include <array>
#include <fstream>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Shares the picture's pixels. SDL has no surface of constant ones.
Surface surfaceOver(const Picture& picture) {
    constexpr int BytesPerPixel = sizeof(Color32);
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(picture.pixels.data()), picture.width,
                                               picture.height, 8 * BytesPerPixel, picture.width * BytesPerPixel,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace

Picture::Picture(int columns, int rows, Color32 fill) : width(columns), height(rows), pixels(index(0, rows), fill) {}

Picture Picture::Load(const std::string& path) {
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded)
        return {};
    Picture picture(loaded->w, loaded->h);
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(loaded.get(), nullptr, surfaceOver(picture).get(), nullptr);
    return picture;
}

bool Picture::SavePng(const std::string& path) const {
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Picture::Paste(const Picture& other, int left, int top) {
    for (int y = std::max(top, 0); y < std::min(top + other.height, height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + other.width, width); ++x)
            At(x, y) = other.At(x - left, y - top);
}

std::shared_ptr<Texture> Texture::FromPicture(Picture picture, Filter filter) {
    std::shared_ptr<Texture> texture(new Texture);
    texture->mWidth = picture.width;
    texture->mHeight = picture.height;
    texture->mPicture = std::move(picture);
    texture->mFilter = filter;
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
    // A PNG starts with its signature and the header chunk, whose first two numbers are the size.
    constexpr std::string_view Signature = "\x89PNG";
    constexpr std::size_t SizeAt = 16;
    std::array<char, SizeAt + 8> head{};
    if (!std::ifstream(path, std::ios::binary).read(head.data(), head.size()) ||
        std::string_view(head.data(), Signature.size()) != Signature)
        return nullptr;
    const auto bigEndian = [&head](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8U | static_cast<unsigned char>(head[i]);
        return static_cast<int>(value);
    };

    std::shared_ptr<Texture> texture(new Texture);
    texture->mPath = path;
    texture->mWidth = bigEndian(SizeAt);
    texture->mHeight = bigEndian(SizeAt + 4);
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = FromPicture(Picture(1, 1));
    return white;
}

Picture Texture::Pixels() const {
    return mPath.empty() ? mPicture : Picture::Load(mPath);
}

Picture& Texture::Edit() {
    ++mRevision;
    return mPicture;
}

} // namespace Engine
