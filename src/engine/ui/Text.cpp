#include "engine/ui/Text.hpp"

#include "engine/render/Painter.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Font.hpp"

#include <utility>

namespace Engine {
namespace {

constexpr float SmallestFontSize = 10;
constexpr float RimPerFontSize = 0.07f;
constexpr float BoldPerFontSize = 0.05f;
constexpr int LargestRaster = 400;

/// The leading above the first line and below the last may stick out.
bool fitsIn(const TextLayout& layout, Vec2 size) {
    return layout.size.x <= size.x + 0.5f && layout.size.y - (layout.lineHeight - layout.fontSize) <= size.y + 0.5f;
}

} // namespace

Text::Text(std::string text, float fontSize, Color color) : pText(std::move(text)), pFontSize(fontSize) {
    pColor = color;
    pCatchesTouches = false;
}

float Text::PreferredHeight() const {
    return layoutAt(pFontSize).size.y;
}

float Text::DrawnFontSize() const {
    return layout().fontSize;
}

bool Text::Fits() const {
    return fitsIn(layout(), RectOf(*this).Size());
}

TextLayout Text::layoutAt(float fontSize) const {
    const bool wraps = pOverflow != Overflow::Shrink;
    return TextLayout::Of(pText, fontSize, pLineSpacing, wraps ? RectOf(*this).Width() : TextLayout::Unlimited);
}

const TextLayout& Text::layout() const {
    const Vec2 size = RectOf(*this).Size();
    // Compared in place: a copy of the text to compare with would be made for every frame.
    if (pText == mInputs.text && pFontSize == mInputs.fontSize && pLineSpacing == mInputs.lineSpacing &&
        size == mInputs.size && pOverflow == mInputs.overflow)
        return mLayout;
    mInputs = {pText, pFontSize, pLineSpacing, size, pOverflow};
    // The glyphs kept for drawing are those of the characters laid out before.
    mGlyphsFor = {};

    const auto isTooLarge = [this] {
        if (pOverflow == Overflow::Shrink)
            return mLayout.size.x > mInputs.size.x + 0.5f;
        return pOverflow == Overflow::WrapAndShrink && !fitsIn(mLayout, mInputs.size);
    };
    mLayout = layoutAt(pFontSize);
    while (isTooLarge() && mLayout.fontSize > SmallestFontSize)
        mLayout = layoutAt(mLayout.fontSize - 1);
    return mLayout;
}

void Text::Draw(Painter& painter) const {
    if (pText.empty() || pColor.a <= 0)
        return;
    const TextLayout& lines = layout();
    const Rect area = RectOf(*this).LocalRect();
    const float top = area.max.y - (area.Size().y - lines.size.y) * (1 - pAlign.y);

    // Glyphs are rasterised for the window's own pixels and put on whole ones.
    Painter exact = painter;
    const Affine toTarget = std::exchange(exact.pView, {}) * Object().LocalToWorld();
    const float scale = Length(toTarget.y);
    const int pixelSize = std::min(static_cast<int>(std::lround(lines.fontSize * scale)), LargestRaster);
    if (pixelSize < 1)
        return;

    const auto pixels = [pixelSize](float perFontSize) {
        return std::max(static_cast<int>(std::lround(static_cast<float>(pixelSize) * perFontSize)), 1);
    };
    const int weight = pBold ? pixels(BoldPerFontSize) : 0;

    // The glyphs are looked up once for as long as the text, its size and the font's glyphs stay the same.
    Font& font = Font::Current();
    const GlyphsFor wanted{font.Generation(), pixelSize, pOutline ? pixels(RimPerFontSize) : 0, weight};
    const bool known = wanted == mGlyphsFor;
    if (!known)
        mGlyphs.clear();
    const auto drawGlyphs = [&](Color color, bool isRim) {
        Vec2 pen{0, top - (lines.lineHeight - lines.fontSize) / 2 - Font::Ascent * lines.fontSize};
        std::size_t index = 0;
        for (const TextLayout::Line& line : lines.lines) {
            pen.x = area.min.x + (area.Size().x - line.width) * pAlign.x;
            for (const char32_t character : line.characters) {
                if (!known) {
                    // Each is drawn before the next is asked for, which may let it go.
                    if (index == mGlyphs.size())
                        mGlyphs.push_back({.advance = font.Advance(character)});
                    (isRim ? mGlyphs[index].rim : mGlyphs[index].ink) =
                        &font.GlyphOf(character, pixelSize, isRim ? wanted.rim : 0, weight);
                }
                const Glyphs& glyphs = mGlyphs[index++];
                const Affine placement{toTarget.x / scale, toTarget.y / scale, Rounded(toTarget.Point(pen))};
                if (const Font::Glyph& glyph = isRim ? *glyphs.rim : *glyphs.ink; glyph.texture)
                    exact.DrawQuad(placement, glyph.area, *glyph.texture, glyph.source, color);
                pen.x += glyphs.advance * lines.fontSize;
            }
            pen.y -= lines.lineHeight;
        }
    };
    if (pOutline)
        drawGlyphs(pOutline->WithAlpha(pOutline->a * pColor.a * pColor.a), true);
    drawGlyphs(pColor, false);
    // Glyphs asked for after a clear of the font's store may have let go of those before.
    mGlyphsFor = font.Generation() == wanted.fontGeneration ? wanted : GlyphsFor{};
}

} // namespace Engine
