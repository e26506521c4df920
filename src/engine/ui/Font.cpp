/*
 * Rasterises characters on demand and packs them into texture pages, keeping each result under its
 * character, size, rim and weight. A miss goes through `Face`, which wraps the SDL_ttf font; the
 * ink is then cropped, widened, thickened and pasted into the current page. When a ninth page
 * would be needed, the cached glyphs are dropped and the generation changes, so a holder of glyphs
 * has to compare it and ask again. Advances do not depend on the pages and outlive that reset.
 */
#include "engine/ui/Font.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/base/Check.hpp"
#include "engine/scene/PerGame.hpp"

#include <SDL_ttf.h>

#include <utility>

namespace Engine {
namespace {

constexpr char32_t Fallback = U'□';
constexpr int MeasuringSize = 256;
constexpr int PageSize = 512;
/// Text that is scaled by a tween asks for size after size; past this the cache starts over.
constexpr int MostPages = 8;
// White even where it is transparent: `stamp` writes alpha alone, so the colour has to be there
// already.
constexpr Color32 NoInk{255, 255, 255, 0};

// One counter for all fonts, which is what keeps their generations apart. It starts at 1, so 0 is
// never handed out.
std::uint64_t newGeneration() {
    static std::uint64_t latest = 0;
    return ++latest;
}

/// White ink on nothing, and where its top left corner lies from the pen.
struct Ink {
    Picture picture;
    Vec2 topLeft;
};

Ink cropped(const Ink& ink) {
    // Starts inside out, so that the first inked pixel sets both corners. If there is none,
    // `last.x` is still -1 and the result is empty.
    glm::ivec2 first{ink.picture.width, ink.picture.height};
    glm::ivec2 last{-1, -1};
    for (int y = 0; y < ink.picture.height; ++y) {
        for (int x = 0; x < ink.picture.width; ++x) {
            if (ink.picture.At(x, y).a > 0) {
                first = {std::min(first.x, x), std::min(first.y, y)};
                last = {std::max(last.x, x), y};
            }
        }
    }
    if (last.x < 0)
        return {};
    // Rows count downward but `topLeft` upward, hence the minus: ink that starts at column 3, row
    // 5 of a picture at (0, 20) now lies at (3, 15).
    Ink part{Picture(last.x - first.x + 1, last.y - first.y + 1), ink.topLeft + Vec2(first.x, -first.y)};
    part.picture.Paste(ink.picture, -first.x, -first.y);
    return part;
}

/// Lays the ink over what is there, that far from the top left corner.
void stamp(Picture& onto, const Picture& ink, int left, int top) {
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            std::uint8_t& alpha = onto.At(left + x, top + y).a;
            // The larger alpha wins instead of the sum, so overlapping copies keep the soft edges
            // of the ink.
            alpha = std::max(alpha, ink.At(x, y).a);
        }
    }
}

/// Sideways for the most part: the level strokes of a kanji lie close together.
Ink widened(const Ink& ink, int weight) {
    // A weight of 4 gives a rise of 2: the picture grows by 4 across and 2 down, and starts 2
    // further left to stay centred. A weight of 0 makes one plain copy.
    const int rise = weight / 2;
    Ink wide{Picture(ink.picture.width + weight, ink.picture.height + rise, NoInk), ink.topLeft + Vec2(-rise, 0)};
    for (int dy = 0; dy <= rise; ++dy) {
        for (int dx = 0; dx <= weight; ++dx)
            stamp(wide.picture, ink.picture, dx, dy);
    }
    return wide;
}

Ink thickened(const Ink& ink, int rim) {
    Ink thick{Picture(ink.picture.width + 2 * rim, ink.picture.height + 2 * rim, NoInk), ink.topLeft + Vec2(-rim, rim)};
    for (int dy = -rim; dy <= rim; ++dy) {
        for (int dx = -rim; dx <= rim; ++dx) {
            // Adding `rim` to the squared radius rounds the disc outward. A rim of 1 allows 2, so
            // the diagonal neighbours count; a rim of 2 allows 6, which takes (2, 1) but not (2,
            // 2).
            if (dx * dx + dy * dy <= rim * (rim + 1))
                stamp(thick.picture, ink.picture, rim + dx, rim + dy);
        }
    }
    return thick;
}

} // namespace

class Font::Face {
public:
    explicit Face(const std::string& file) : mFont(TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), mSize) : nullptr) {
        Check(mFont != nullptr, "the font cannot be opened");
        TTF_SetFontHinting(mFont, TTF_HINTING_LIGHT);
    }
    // The font has to be closed while the library is still up; `TTF_Quit` then balances the
    // constructor's `TTF_Init`.
    ~Face() {
        TTF_CloseFont(mFont);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    float Advance(char32_t character) {
        resize(MeasuringSize);
        int advance = 0;
        TTF_GlyphMetrics32(mFont, provided(character), nullptr, nullptr, nullptr, nullptr, &advance);
        // Advances come in whole pixels, so a large size keeps the rounding small: 141 pixels at
        // 256 give about 0.55.
        return static_cast<float>(advance) / MeasuringSize;
    }

    Ink Rasterise(char32_t character, int size) {
        resize(size);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
            TTF_RenderGlyph32_Blended(mFont, provided(character), {255, 255, 255, 255}), SDL_FreeSurface);
        if (!line)
            return {};
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(mFont, provided(character), &left, nullptr, nullptr, &top, nullptr);
        // The surface starts at the pen, or left of it for a glyph that reaches back, and its top
        // row is at the ascent unless the glyph rises higher.
        Ink ink{Picture(line->w, line->h), Vec2(std::min(left, 0), std::max(top, TTF_FontAscent(mFont)))};
        SDL_ConvertPixels(line->w, line->h, line->format->format, line->pixels, line->pitch, SDL_PIXELFORMAT_RGBA32,
                          ink.picture.pixels.data(), line->w * static_cast<int>(sizeof(Color32)));
        return cropped(ink);
    }

    bool Provides(char32_t character) const { return TTF_GlyphIsProvided32(mFont, character) != 0; }

private:
    void resize(int size) {
        if (std::exchange(mSize, size) != size)
            TTF_SetFontSize(mFont, size);
    }

    char32_t provided(char32_t character) const { return Provides(character) ? character : Fallback; }

    // Has to stay declared before `mFont`, whose initialiser reads it.
    int mSize = MeasuringSize;
    TTF_Font* mFont;
};

Font::Font() : mFace(std::make_unique<Face>(Assets::FilePath("Fonts/Main", ".ttf"))), mGeneration(newGeneration()) {}

Font::~Font() = default;

Font& Font::Current() {
    return PerGame<Font>();
}

bool Font::Draws(char32_t character) const {
    return mFace->Provides(character);
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = mAdvances.try_emplace(character);
    if (isNew)
        entry->second = mFace->Advance(character);
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t character, int pixelSize, int rim, int weight) {
    const std::tuple key(character, pixelSize, rim, weight);
    if (const auto found = mGlyphs.find(key); found != mGlyphs.end())
        return found->second;

    Glyph glyph;
    if (const Ink ink = mFace->Rasterise(character, pixelSize); ink.picture.width > 0) {
        const Ink drawn = thickened(widened(ink, weight), rim);
        glyph = pack(drawn.picture, drawn.topLeft);
    }
    // The entry is made only now, because `pack` may clear the map. A glyph without ink is stored
    // too, so it is not rasterised again.
    return mGlyphs[key] = std::move(glyph);
}

Font::Glyph Font::pack(const Picture& ink, Vec2 topLeft) {
    // Glyphs stand in shelves as high as their tallest one. At pen 480 an ink 40 wide would end at
    // 520, past 512, so it opens the next shelf.
    if (mPen.x + ink.width > PageSize)
        mPen = {0, mPen.y + std::exchange(mShelfHeight, 0)};
    if (!mPage || mPen.y + ink.height > PageSize) {
        if (++mPagesUsed > MostPages) {
            mGlyphs.clear();
            mGeneration = newGeneration();
            mPagesUsed = 1;
        }
        // Glyphs on the previous page still share ownership of it, so it lives on while they do.
        mPage = Texture::FromPicture(Picture(PageSize, PageSize, NoInk));
        mPen = {};
        mShelfHeight = 0;
    }

    mPage->Edit().Paste(ink, mPen.x, mPen.y);
    const Vec2 size(ink.width, ink.height);
    const Vec2 bottomLeft{topLeft.x, topLeft.y - size.y};
    Glyph glyph{mPage, {mPen, Vec2(mPen) + size}, {bottomLeft, bottomLeft + size}};
    // The spare pixel keeps neighbours apart when the texture is sampled between pixels.
    mPen.x += ink.width + 1;
    mShelfHeight = std::max(mShelfHeight, ink.height + 1);
    return glyph;
}

} // namespace Engine
