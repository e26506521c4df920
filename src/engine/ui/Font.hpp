#pragma once

#include "engine/assets/Texture.hpp"

#include <map>
#include <tuple>
#include <unordered_map>

namespace Engine {

/// The game's one typeface: it measures characters, and rasterises them at any size into a few shared textures.
class Font {
public:
    struct Glyph {
        /// None for a character without ink.
        std::shared_ptr<Texture> texture;
        Rect source;
        /// Pixels from the pen on the baseline, y upward.
        Rect area;
    };

    /// The height of the characters' square above the baseline, in font sizes.
    static constexpr float Ascent = 0.88f;

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static Font& Current();

    /// Whether the typeface has that character; any other is drawn as a box.
    bool Draws(char32_t character) const;
    /// In font sizes.
    float Advance(char32_t character);
    /// With strokes `weight` pixels wider, and thickened by `rim` pixels all round. Valid while `Generation` stays
    /// the same.
    const Glyph& GlyphOf(char32_t character, int pixelSize, int rim, int weight = 0);
    /// Changes when the glyphs handed out so far are let go; no two fonts share one.
    std::uint64_t Generation() const { return mGeneration; }

private:
    class Face;

    Glyph pack(const Picture& ink, Vec2 topLeft);

    std::unique_ptr<Face> mFace;
    std::unordered_map<char32_t, float> mAdvances;
    std::map<std::tuple<char32_t, int, int, int>, Glyph> mGlyphs;
    std::shared_ptr<Texture> mPage;
    int mPagesUsed = 0;
    glm::ivec2 mPen;
    int mShelfHeight = 0;
    std::uint64_t mGeneration;
};

} // namespace Engine
