/*
 * Builds a theme from its file and the parts that it uses. readInto handles the directives one by
 * one and resolves names as it meets them, so layers, tags, rosters and tiles must be declared
 * above the symbols and rules that mention them. Load packs the stamps once everything is read.
 * DefineSymbol and AddRule stay open after that, because a map's legend goes through them as well.
 */
#include "bake/maps/Theme.hpp"

#include <limits>

namespace Bake {
namespace {

using LayerType = Deepcall::MapFile::Layer::Type;
using Words = std::span<const std::string>;

// The call to Word is there for its check alone, since subspan past the end is undefined. The
// result is a view into the directive and must not outlive it.
Words wordsFrom(const Directive& directive, std::size_t first) {
    directive.Word(first);
    return Words(directive.words).subspan(first);
}

void append(std::vector<std::string>& list, Words words) {
    list.insert(list.end(), words.begin(), words.end());
}

/// `layers KIND NAME...`
void addLayers(Theme& theme, const Directive& directive) {
    static const std::map<std::string, LayerType> types{{"tiles", LayerType::Tiles},
                                                        {"kept", LayerType::Tiles},
                                                        {"marks", LayerType::Trigger},
                                                        {"texts", LayerType::Text}};
    const std::string& kind = directive.Word(1);
    if (!types.contains(kind))
        directive.Fail("unknown kind of layer \"" + kind + "\"");
    // The order of these lines fixes the layer indices that items store, so layers may be appended
    // but not moved.
    for (const auto& name : wordsFrom(directive, 2))
        theme.layers.push_back({name, types.at(kind), kind == "kept"});
}

/// `roster LAYER TILESET NAME...`; further lines for the layer add names.
void addRoster(Theme& theme, const Directive& directive) {
    Theme::Layer& layer = theme.layers[theme.LayerIndex(directive, directive.Word(1))];
    // The last line for a layer decides the name of its tile set, while the names of all its lines
    // add up.
    layer.rosterName = directive.Word(2);
    append(layer.roster, wordsFrom(directive, 3));
}

void addTags(Theme& theme, const Directive& directive) {
    append(theme.tagNames, wordsFrom(directive, 1));
    // Tags are kept as bits of one integer, so there can be no more names than it has digits.
    if (theme.tagNames.size() > std::numeric_limits<Tags>::digits)
        directive.Fail("too many tags");
}

Theme::Item parseItem(const Theme& theme, const Directive& directive, const std::string& word) {
    const auto [layerName, value] = Cut(word, ':');
    const std::size_t index = theme.LayerIndex(directive, layerName);
    const Theme::Layer& layer = theme.layers[index];
    // A mark must come without a value and an item of any other layer with one.
    if (value.empty() != (layer.type == LayerType::Trigger))
        directive.Fail("a wrong value for \"" + layerName + "\"");
    // `ground:grass|moss` becomes the index of the layer `ground` with the choices `grass` and
    // `moss`. Texts are split in the same way, but their choices are not looked up.
    Theme::Item item{index, Split(value, "|")};
    if (layer.type != LayerType::Tiles)
        return item;
    for (const auto& choice : item.choices) {
        const Stamp* stamp = theme.FindStamp(choice);
        // A layer with a roster takes the names on it, whether or not there is a stamp of that
        // name. Without a roster the name must be a stamp declared earlier.
        const bool isKnown = layer.roster.empty() ? stamp != nullptr : std::ranges::count(layer.roster, choice) > 0;
        if (!isKnown)
            directive.Fail("unknown tile \"" + choice + "\"");
        if (stamp && stamp->mask.find(Stamp::Overhead) != std::string::npos) {
            // The index is dropped; the call makes the directive fail if the theme has no layer
            // for the overhead cells. A tile with `^` on `trees` requires a layer `trees_over`.
            theme.LayerIndex(directive, layerName + "_over");
        }
    }
    return item;
}

Theme::Effect parseEffect(const Theme& theme, const Directive& directive, Words words) {
    Theme::Effect effect;
    for (const auto& word : words) {
        // The name of a mark layer has no colon and would pass for a tag, so it is looked for
        // first. If a mark and a tag share a name, the mark wins.
        const bool isMark = std::ranges::any_of(theme.layers, [&](const Theme::Layer& layer) {
            return layer.name == word && layer.type == LayerType::Trigger;
        });
        if (isMark || word.find(':') != std::string::npos)
            effect.items.push_back(parseItem(theme, directive, word));
        else
            effect.tags |= TagOf(directive, theme.tagNames, word);
    }
    return effect;
}

void readInto(Theme& theme, const Path& file) {
    theme.files.push_back(file);
    for (const Directive& directive : ReadDirectives(file)) {
        const std::string& verb = directive.Word(0);
        if (verb == "use") {
            // Parts are sought beside the theme's own file, even when a part uses another part.
            const auto part = theme.files.front().parent_path() / (directive.Word(1) + ".theme");
            // The list already holds the files being read, so this also stops a part from using
            // itself, directly or in a circle.
            if (!exists(part) || std::ranges::count(theme.files, part) > 0)
                directive.Fail("missing or used twice");
            readInto(theme, part);
        } else if (verb == "set")
            append(theme.variables, wordsFrom(directive, 1));
        else if (verb == "tags")
            addTags(theme, directive);
        else if (verb == "layers")
            addLayers(theme, directive);
        else if (verb == "roster")
            addRoster(theme, directive);
        else if (verb == "tile")
            theme.stamps.push_back(ParseStamp(directive));
        else if (verb == "symbol")
            theme.DefineSymbol(directive);
        else if (verb == "put")
            theme.AddRule(directive);
        else
            directive.Fail("unknown directive \"" + verb + "\"");
    }
}

} // namespace

Theme Theme::Load(const Path& file) {
    Theme theme{file.stem().string()};
    readInto(theme, file);
    // Packing sorts the stamps. Symbols and rules are unaffected, because they refer to tiles by
    // name and not by position.
    theme.tileset = PackStamps(theme.name, theme.stamps);
    return theme;
}

void Theme::DefineSymbol(const Directive& directive) {
    if (directive.Word(1).size() != 1)
        directive.Fail("a symbol is one character");
    // Assignment replaces an earlier meaning as a whole; tags and items of the two are not merged.
    symbols[directive.Word(1).front()] = parseEffect(*this, directive, wordsFrom(directive, 2));
}

void Theme::AddRule(const Directive& directive) {
    const Words words = wordsFrom(directive, 1);
    const auto when = std::ranges::find(words, "when");
    if (when == words.end())
        directive.Fail("a rule needs \"when\"");
    // Everything before the first `when` is the effect, and everything after it is a condition.
    Rule rule{parseEffect(*this, directive, {words.begin(), when})};
    for (const auto& word : Words(when + 1, words.end())) {
        rule.conditions.push_back(ParseCondition(directive, tagNames, word));
    }
    rules.push_back(std::move(rule));
}

// The pointer is good until stamps are added or sorted; null means that there is no such stamp.
const Stamp* Theme::FindStamp(const std::string& stampName) const {
    const auto found = std::ranges::find(stamps, stampName, &Stamp::name);
    return found == stamps.end() ? nullptr : &*found;
}

std::size_t Theme::LayerIndex(const Directive& directive, const std::string& layerName) const {
    const auto found = std::ranges::find(layers, layerName, &Layer::name);
    if (found == layers.end())
        directive.Fail("unknown layer \"" + layerName + "\"");
    return found - layers.begin();
}

} // namespace Bake
