/*
 * Keeps pictures as 32-bit pixels and wraps them, or just a PNG path, as textures. An empty path
 * marks a texture whose pixels are in memory; with a path, only the size is read at first and the
 * pixels are decoded anew on each request. ReadRows() serves both kinds in bands, so that a large
 * plain PNG need not be held whole.
 */
#include "engine/assets/Texture.hpp"

#include <SDL_image.h>
#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <fstream>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Shares the picture's pixels. SDL has no surface of constant ones.
Surface surfaceOver(const Picture& picture) {
    // Rows follow each other without padding, so the pitch is width times 4. The surface owns no
    // pixels, and the picture has to outlive it.
    constexpr int BytesPerPixel = sizeof(Color32);
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(picture.pixels.data()), picture.width,
                                               picture.height, 8 * BytesPerPixel, picture.width * BytesPerPixel,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// Rows decoded at a time, each as wide as the picture.
constexpr int RowsPerBand = 32;

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

/// Fills `pixels`, which holds `RowsPerBand` rows, band after band. Nothing with a destructor may live in here:
/// the decoder reports errors by jumping back to the start.
bool readPng(std::FILE* file, std::vector<Color32>& pixels,
             const std::function<void(int top, int rows, std::span<Color32> pixels)>& band) {
    // The caller tells of a file that cannot be read; the decoder says nothing itself.
    const auto fail = [](png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); };
    const auto warn = [](png_structp /*png*/, png_const_charp /*message*/) {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, warn);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Also reached when the first structure could not be made; the destroy call accepts null for
    // either.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Returns zero when first called. A later decoding error jumps back here with 1, and both
    // structures are freed. The pixel buffer belongs to the caller, so the jump does not leak it.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    // These steps bring every kind of PNG to four 8-bit channels, the layout of `Color32`:
    // palettes and low bit depths are widened, 16 bits cut to 8, grey spread to RGB, and opaque
    // alpha added where there is none. They must be set before the info is updated.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // An interlaced file has to be whole before its first row is final.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Each interlace pass fills in more pixels of the same rows, so the buffer then has to hold
    // the full height.
    const int bandHeight = passes > 1 ? height : RowsPerBand;
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(std::min(bandHeight, height)));
    for (int pass = 0; pass < passes; ++pass) {
        // A height of 70 without interlacing gives bands of 32, 32 and 6 rows, starting at 0, 32
        // and 64.
        for (int top = 0; top < height; top += bandHeight) {
            const int rows = std::min(bandHeight, height - top);
            for (int row = 0; row < rows; ++row)
                png_read_row(png, reinterpret_cast<png_bytep>(&pixels[static_cast<std::size_t>(row * width)]), nullptr);
            // Earlier passes leave rows unfinished, so bands are handed out in the last pass only.
            if (pass == passes - 1)
                band(top, rows, std::span(pixels).first(static_cast<std::size_t>(rows * width)));
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

Picture::Picture(int columns, int rows, Color32 fill) : width(columns), height(rows), pixels(index(0, rows), fill) {}

Picture Picture::Load(const std::string& path) {
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded)
        return {};
    Picture picture(loaded->w, loaded->h);
    // Copies colour and alpha as they are. With blending on, translucent pixels would mix with the
    // fill of the new picture.
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(loaded.get(), nullptr, surfaceOver(picture).get(), nullptr);
    return picture;
}

bool Picture::SavePng(const std::string& path) const {
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Picture::Paste(const Picture& other, int left, int top) {
    // Clips to both pictures: one 4 wide pasted at left -2 writes columns 0 and 1 from its own
    // columns 2 and 3. Pixels are replaced, not blended.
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
    // Only the first 24 bytes are read, so a file damaged further on still gives a texture and
    // fails when its pixels are wanted. A shorter file, or one in another format, gives null.
    if (!std::ifstream(path, std::ios::binary).read(head.data(), head.size()) ||
        std::string_view(head.data(), Signature.size()) != Signature)
        return nullptr;
    const auto bigEndian = [&head](std::size_t at) {
        unsigned value = 0;
        // The cast keeps bytes from 0x80 up from turning negative. Bytes 0, 0, 1, 2 make 258.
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
    // Made on the first call and shared by all callers.
    static const std::shared_ptr<Texture> white = FromPicture(Picture(1, 1));
    return white;
}

Picture Texture::Pixels() const {
    // For a file this decodes the whole picture on every call and keeps nothing.
    return mPath.empty() ? mPicture : Picture::Load(mPath);
}

bool Texture::ReadRows(const std::function<void(int top, int rows, std::span<Color32> pixels)>& band) const {
    if (mPath.empty()) {
        std::vector<Color32> pixels;
        for (int top = 0; top < mPicture.height; top += RowsPerBand) {
            const int rows = std::min(RowsPerBand, mPicture.height - top);
            const auto first = mPicture.pixels.begin() + static_cast<std::ptrdiff_t>(top * mPicture.width);
            // Copied because `band` gets pixels it may change, while the picture here is constant.
            // The buffer is reused, so `band` must not hold on to its span.
            pixels.assign(first, first + static_cast<std::ptrdiff_t>(rows * mPicture.width));
            band(top, rows, pixels);
        }
        return true;
    }
    const File file(std::fopen(mPath.c_str(), "rb"), std::fclose);
    std::vector<Color32> pixels;
    // False can come after some bands have already been delivered, if the file breaks off midway.
    return file && readPng(file.get(), pixels, band);
}

Picture& Texture::Edit() {
    // The revision rises when the reference is handed out, not when pixels change, so each new
    // round of edits needs its own call.
    ++mRevision;
    return mPicture;
}

} // namespace Engine
