/*
 * Turns a sprite's element tree into a tree of picture layers that hold SVG text and effects.
 * BuildDrawing() starts a Builder at the sprite; DrawContent() writes shapes and passes references
 * and children to draw(), which enters their scope and calls drawWithEffects(). That method gives
 * an element its own layer only if it has an effect, and then returns to DrawContent(). Tone and
 * enclosing groups travel down as copies in Surroundings, so siblings do not affect each other.
 */
#include "bake/art/Drawing.hpp"

#include "bake/art/Colour.hpp"
#include "bake/common/Text.hpp"

#include <algorithm>
#include <fmt/core.h>
#include <set>

namespace Bake {
namespace {

using Names = std::set<std::string_view>;
const Names GroupTags{"g", "use", "sprite"};
const Names ShapeTags{"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};
const Names DefinitionTags{"defs", "linearGradient", "radialGradient", "clipPath", "mask", "pattern", "filter"};
const Names ColourAttributes{"fill", "stroke", "stop-color", "flood-color"};
// Attributes handled by the baker itself and not copied into the SVG. "transform" is among them
// because transformOf() has already written it, together with "at".
const Names OwnAttributes{"id",     "href",   "set",   "default", "for",    "if",      "at",   "transform",
                          "mirror", "tone",   "shade", "edge",    "blend",  "outline", "soft", "key",
                          "name",   "frames", "box",   "pivot",   "border", "trim"};

/// What the enclosing groups do to an element.
struct Surroundings {
    // Both strings grow together in Wrap(), so each opened group has its closing tag.
    std::string opening;
    std::string closing;
    int tone = 0;

    void Wrap(std::string_view before, std::string_view attributes) {
        // Nothing in `before` is lost here: definitions arise only from an attribute that names
        // them, so without attributes there are none.
        if (attributes.empty())
            return;
        opening += fmt::format("{}<g{}>", before, attributes);
        closing += "</g>";
    }
};

// A pixel of 0 is wholly clear and has no colour to write. Otherwise the alpha byte is cut off:
// 0xFF5E6B66 becomes "#5e6b66".
std::string hexOf(Pixel pixel) {
    return pixel == 0 ? "none" : fmt::format("#{:06x}", pixel & 0xFFFFFF);
}

std::string renderingOf(bool isSoft) {
    return fmt::format(R"( shape-rendering="{}")", isSoft ? "auto" : "crispEdges");
}

std::string transformOf(const Scope& scope) {
    std::string transform;
    // SVG applies the rightmost transform first, so the element is transformed and then moved.
    // With "at" 3 and 4 and scale(2), the point (1, 1) goes to (2, 2) and on to (5, 6).
    if (const auto at = scope.Numbers("at", 2); !at.empty())
        transform = fmt::format("translate({} {}) ", at[0], at[1]);
    transform += scope.Attribute("transform").value_or("");
    return transform.empty() ? "" : fmt::format(R"( transform="{}")", transform);
}

PictureLayer::Blend blendOf(const Scope& scope) {
    const auto blend = scope.Attribute("blend");
    if (!blend)
        return PictureLayer::Blend::Over;
    if (blend != "inside" && blend != "erase")
        scope.Source().Fail("blend must be \"inside\" or \"erase\"");
    return blend == "inside" ? PictureLayer::Blend::Inside : PictureLayer::Blend::Erase;
}

void appendSvg(PictureLayer& layer, const Surroundings& around, std::string_view svg) {
    // Plain shapes in a row share one layer. After a layer with an effect a new one is begun, so
    // that later shapes lie over it and are not drawn into its effect.
    if (layer.children.empty() || layer.children.back().HasEffect())
        layer.children.emplace_back();
    layer.children.back().svg += fmt::format("{}{}{}", around.opening, svg, around.closing);
}

class Builder {
public:
    explicit Builder(const Library& library) : mLibrary(library) {}

    /// Draws the scope's element into `layer`, leaving out the effects that would give it a layer of its own.
    void DrawContent(const Scope& scope, Surroundings around, PictureLayer& layer) {
        const Element& element = scope.Source();
        // Tones add up through nested groups. `around` is a copy, so the sum ends with this
        // element.
        around.tone += static_cast<int>(scope.Number("tone", 0));
        std::string definitions;
        std::string attributes = attributesOf(scope, around.tone, definitions);
        // Written only when the element has the attribute itself; otherwise the setting of the
        // enclosing group holds.
        if (element.Find("soft"))
            attributes += renderingOf(scope.Number("soft", 0) != 0);

        if (ShapeTags.contains(element.tag))
            return appendSvg(layer, around, fmt::format("{}<{}{}/>", definitions, element.tag, attributes));
        around.Wrap(definitions, attributes);
        if (element.tag == "pixels")
            return appendSvg(layer, around, pixelsOf(scope, around.tone));
        if (!GroupTags.contains(element.tag))
            element.Fail(fmt::format("<{}> cannot be drawn", element.tag));
        // References are drawn before the element's own children, so the children lie on top.
        // "#none" stands for drawing nothing.
        for (const std::string& reference : Split(scope.Attribute("href").value_or(""), " ,"))
            if (reference != "#none")
                draw(mLibrary.Resolve(reference, scope), scope, around, layer);
        // Definitions are not drawn in place; attributesOf() fetches them when an attribute names
        // one.
        for (const Element& child : element.children)
            if (!DefinitionTags.contains(child.tag))
                draw(child, scope, around, layer);
    }

private:
    Colour colourOf(std::string_view name, int tone, const Scope& scope) const {
        return ResolveColour(name, tone, scope, mLibrary.Colours());
    }

    void draw(const Element& element, const Scope& outer, const Surroundings& around, PictureLayer& layer) {
        outer.Enter(element, [&](const Scope& scope) {
            drawWithEffects(scope, around, layer);
            // Draws the element a second time with x turned into 2 * mirror - x. With mirror at 8,
            // x 3 goes to 13 and x 8 stays. The flip is put into a copy of the surroundings, so
            // only this second drawing has it.
            if (element.Find("mirror")) {
                Surroundings mirrored = around;
                mirrored.Wrap("",
                              fmt::format(R"x( transform="matrix(-1 0 0 1 {} 0)")x", 2 * scope.Number("mirror", 0)));
                drawWithEffects(scope, mirrored, layer);
            }
        });
    }

    void drawWithEffects(const Scope& scope, const Surroundings& around, PictureLayer& layer) {
        const auto fill = scope.Attribute("fill");
        // A fill by url is no colour name, and looking it up would fail, so it is sorted out
        // first. A lit fill such as "red" brings FittingShade by default, while "red2" brings
        // none; a written "shade" overrides both.
        const bool isLit = fill && !fill->starts_with("url(") && colourOf(*fill, 0, scope).isLit;
        // A sprite drawn inside another by reference gets no outline from here, even if it
        // declares one.
        const bool isPart = scope.Source().tag != "sprite";
        PictureLayer own{
            .shade = static_cast<int>(scope.Number("shade", isLit ? PictureLayer::FittingShade : 0)),
            .edge = static_cast<int>(scope.Number("edge", 0)),
            .outline = isPart ? colourOf(scope.Attribute("outline").value_or("none"), 0, scope).pixel : 0,
            .blend = blendOf(scope),
        };
        // Without an effect the content goes straight into the parent's layer, where it can share
        // SVG text with its neighbours.
        if (!own.HasEffect())
            return DrawContent(scope, around, layer);
        DrawContent(scope, around, own);
        layer.children.push_back(std::move(own));
    }

    /// The element's SVG attributes. Whatever they name by "url(#id)" is added to `definitions`.
    std::string attributesOf(const Scope& scope, int tone, std::string& definitions) {
        std::string attributes = transformOf(scope);
        for (const auto& [name, written] : scope.Source().attributes) {
            if (OwnAttributes.contains(name))
                continue;
            std::string value = scope.Expand(written);
            if (value.starts_with("url(") && value.ends_with(')')) {
                // Cuts away "url(" and ")": of the 10 characters in "url(#gold)" the 5 in "#gold"
                // remain.
                const Element& target = mLibrary.Resolve(value.substr(4, value.size() - 5), scope);
                // Each use gets a new id and its own copy, because the same definition can resolve
                // to other colours under another scope or tone. The number is taken before the
                // definition is written, as that may need further ids.
                const std::string id = fmt::format("d{}", mDefinitionCount++);
                const std::string definition = plainSvgOf(target, scope, tone, fmt::format(R"( id="{}")", id));
                definitions += fmt::format("<defs>{}</defs>", definition);
                value = fmt::format("url(#{})", id);
            } else if (ColourAttributes.contains(name)) {
                value = hexOf(colourOf(value, tone, scope).pixel);
            }
            attributes += fmt::format(R"( {}="{}")", name, value);
        }
        return attributes;
    }

    std::string plainSvgOf(const Element& element, const Scope& outer, int tone, std::string_view id = "") {
        std::string svg;
        outer.Enter(element, [&](const Scope& scope) {
            // Runs before the tag is written, because it adds the definitions that the attributes
            // need to `svg`, and they must stand ahead of the element.
            const std::string attributes = attributesOf(scope, tone, svg);
            svg += fmt::format("<{}{}{}{}>", element.tag, id, attributes, id.empty() ? "" : renderingOf(false));
            // Children are written without an id, so only the outermost element carries the id and
            // the rendering setting.
            for (const Element& child : element.children)
                svg += plainSvgOf(child, scope, tone);
            svg += fmt::format("</{}>", element.tag);
        });
        return svg;
    }

    /// Rows of letters, each standing for the colour that the element's key gives it; "." is clear.
    std::string pixelsOf(const Scope& scope, int tone) const {
        std::map<char, std::string> squares;
        const std::vector<std::string> rows = Split(scope.Source().text);
        // Collects the squares by letter, so each colour becomes one path. A letter in column 2 of
        // row 1 adds "M2 1h1v1h-1z".
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x)
                squares[rows[y][x]] += fmt::format("M{} {}h1v1h-1z", x, y);
        // Removed before the key is read, so "." needs no entry there.
        squares.erase('.');

        const std::vector<std::string> key = Split(scope.Attribute("key").value_or(""));
        std::string svg;
        for (const auto& [letter, path] : squares) {
            const std::string prefix{letter, '='};
            const auto entry = std::ranges::find_if(key, [&](const auto& word) { return word.starts_with(prefix); });
            // Relies on Fail() not returning, since `entry` is read right after. If a letter is in
            // the key twice, the first entry counts.
            if (entry == key.end())
                scope.Source().Fail(fmt::format("\"{}\" is not in the key", letter));
            const Pixel colour = colourOf(entry->substr(prefix.size()), tone, scope).pixel;
            svg += fmt::format(R"(<path d="{}" fill="{}"/>)", path, hexOf(colour));
        }
        return svg;
    }

    const Library& mLibrary;
    int mDefinitionCount = 0;
};

} // namespace

PictureLayer BuildDrawing(const Scope& sprite, bool isSoft, const Library& library) {
    Surroundings around;
    // Sets the rendering for the whole drawing in an outermost group; an element with its own
    // "soft" overrides it for itself and its content.
    around.Wrap("", renderingOf(isSoft));
    PictureLayer drawing;
    // Calls DrawContent() and not drawWithEffects(), so the sprite's own shade, edge and blend are
    // not applied in the returned drawing.
    Builder(library).DrawContent(sprite, around, drawing);
    return drawing;
}

} // namespace Bake
