/*
 * Builds an Element tree from markup with GLib's callback parser. ParseXml passes a Builder as
 * user data, and onOpen, onText and onClose work on its stack of open elements, the innermost at
 * the back. An element moves into its parent's children when its tag closes, so children keep the
 * order of the source. Malformed markup surfaces as a SourceError.
 */
#include "bake/art/Xml.hpp"

#include <glib.h>

namespace Bake {
namespace {

struct Builder {
    // Shared by the elements, so the path is stored once and outlives the Builder.
    std::shared_ptr<const Path> file;
    /// The elements still open, under a holder for the root.
    std::vector<Element> open{1};
};

int lineOf(GMarkupParseContext* context) {
    int line = 0, column = 0;
    g_markup_parse_context_get_position(context, &line, &column);
    // The parser has already stepped over a line break that follows the tag.
    return column == 1 ? line - 1 : line;
}

void onOpen(GMarkupParseContext* context, const char* tag, const char** names, const char** values, void* data,
            GError**) {
    Builder& builder = *static_cast<Builder*>(data);
    Element element{.tag = tag, .file = builder.file, .line = lineOf(context)};
    for (; *names; ++names, ++values)
        element.attributes.emplace_back(*names, *values);
    builder.open.push_back(std::move(element));
}

void onClose(GMarkupParseContext*, const char*, void* data, GError**) {
    std::vector<Element>& open = static_cast<Builder*>(data)->open;
    // Moved out before pop_back destroys the slot. The holder at the bottom of the stack gives
    // even the root a parent to be added to.
    Element closed = std::move(open.back());
    open.pop_back();
    open.back().children.push_back(std::move(closed));
}

void onText(GMarkupParseContext*, const char* text, gsize length, void* data, GError**) {
    // Text can arrive in pieces around child elements, so it is appended: in <a>x<b/>y</a> the
    // text of a becomes "xy".
    static_cast<Builder*>(data)->open.back().text.append(text, length);
}

} // namespace

const std::string* Element::Find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes)
        if (name == attribute)
            return &value;
    return nullptr;
}

void Element::Fail(std::string_view reason) const {
    throw SourceError(*file, line, reason);
}

Element ParseXml(std::string_view text, const Path& file) {
    static constexpr GMarkupParser Callbacks{onOpen, onClose, onText};
    Builder builder{std::make_shared<const Path>(file)};
    g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&Callbacks, {}, &builder, nullptr);
    g_autoptr(GError) error = nullptr;
    if (!g_markup_parse_context_parse(context, text.data(), std::ssize(text), &error) ||
        !g_markup_parse_context_end_parse(context, &error))
        throw SourceError(file, error->message);
    // With every tag closed only the holder is left, and its children are the top-level elements.
    if (builder.open.front().children.size() != 1)
        throw SourceError(file, "there must be exactly one root element");
    return std::move(builder.open.front().children.front());
}

} // namespace Bake
