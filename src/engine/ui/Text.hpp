#pragma once

#include "engine/ui/Font.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TextLayout.hpp"

#include <optional>
#include <string>

namespace Engine {

/// Plain UTF-8 text in one colour; "\n" ends a line and nothing else is markup.
class Text final : public Graphic {
public:
    enum class Overflow {
        /// Breaks lines at the rectangle's width; they may run past its bottom.
        Wrap,
        /// Never breaks a line, and gets smaller when the longest would not fit the width.
        Shrink,
        /// Breaks lines, and gets smaller when they would not fit the height.
        WrapAndShrink,
    };

    explicit Text(std::string text = {}, float fontSize = 24, Color color = {});

    std::string pText;
    /// In pixels, before the object's scale.
    float pFontSize;
    /// The distance between lines, in font sizes.
    float pLineSpacing = 1.25f;
    /// Where the text sits in the rectangle: one of `Anchor`.
    Vec2 pAlign = Anchor::Left;
    Overflow pOverflow = Overflow::Shrink;
    /// A rim round the letters, which fades with them.
    std::optional<Color> pOutline;
    /// Heavier strokes, for what has to be read at a glance or over a busy picture. It takes no more room.
    bool pBold = false;

    /// At the full font size and the rectangle's present width.
    float PreferredHeight() const;
    /// Of the longest line, as it is drawn.
    float DrawnWidth() const { return layout().size.x; }
    /// The font size after shrinking.
    float DrawnFontSize() const;
    /// Whether the drawn text stays inside the rectangle.
    bool Fits() const;

    void Draw(Painter& painter) const override;

private:
    struct Inputs {
        std::string text;
        float fontSize = 0;
        float lineSpacing = 0;
        Vec2 size;
        Overflow overflow = Overflow::Shrink;
    };

    /// The glyphs of the drawn characters, as the font made them for these. An empty one
    /// matches none, as no font's generation is 0.
    struct GlyphsFor {
        std::uint64_t fontGeneration = 0;
        int pixelSize = 0;
        int rim = 0;
        int weight = 0;

        bool operator==(const GlyphsFor&) const = default;
    };
    struct Glyphs {
        const Font::Glyph* rim = nullptr;
        const Font::Glyph* ink = nullptr;
        float advance = 0;
    };

    const TextLayout& layout() const;
    TextLayout layoutAt(float fontSize) const;

    mutable Inputs mInputs;
    mutable TextLayout mLayout;
    mutable GlyphsFor mGlyphsFor;
    mutable std::vector<Glyphs> mGlyphs;
};

} // namespace Engine
