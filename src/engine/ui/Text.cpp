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
    Inputs inputs{pText, pFontSize, pLineSpacing, RectOf(*this).Size(), pOverflow};
    if (inputs == mInputs)
        return mLayout;
    mInputs = std::move(inputs);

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
    const auto drawGlyphs = [&](Color color, int rim) {
        Font& font = Font::Current();
        Vec2 pen{0, top - (lines.lineHeight - lines.fontSize) / 2 - Font::Ascent * lines.fontSize};
        for (const TextLayout::Line& line : lines.lines) {
            pen.x = area.min.x + (area.Size().x - line.width) * pAlign.x;
            for (const char32_t character : line.characters) {
                const Affine placement{toTarget.x / scale, toTarget.y / scale, Rounded(toTarget.Point(pen))};
                if (const Font::Glyph& glyph = font.GlyphOf(character, pixelSize, rim, weight); glyph.texture)
                    exact.DrawQuad(placement, glyph.area, *glyph.texture, glyph.source, color);
                pen.x += font.Advance(character) * lines.fontSize;
            }
            pen.y -= lines.lineHeight;
        }
    };
    if (pOutline)
        drawGlyphs(pOutline->WithAlpha(pOutline->a * pColor.a * pColor.a), pixels(RimPerFontSize));
    drawGlyphs(pColor, 0);
}

} // namespace Engine
