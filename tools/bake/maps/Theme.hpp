#pragma once

#include "bake/maps/Condition.hpp"
#include "bake/maps/Stamp.hpp"

#include <map>

namespace Bake {

/// What the characters of a map mean and how its cells are painted; docs/maps.md describes the source.
struct Theme {
    struct Layer {
        std::string name;
        Deepcall::MapFile::Layer::Type type{};
        /// Written even when it has no cells.
        bool isKept = false;
        /// The tile set of a layer whose tiles are names, not pictures.
        std::string rosterName;
        std::vector<std::string> roster;
    };

    /// Something put on a layer: one of `choices`, which are tiles, roster names or a text. None for a mark.
    struct Item {
        std::size_t layer = 0;
        std::vector<std::string> choices;
    };

    /// The tags and items that a character or a rule gives to a cell.
    struct Effect {
        Tags tags = 0;
        std::vector<Item> items;
    };

    struct Rule {
        Effect effect;
        std::vector<Condition> conditions;
    };

    std::string name;
    /// The theme's own file and those that it uses.
    std::vector<Path> files;
    /// What the tiles are drawn with, as "name=value" words.
    std::vector<std::string> variables;
    std::vector<std::string> tagNames;
    std::vector<Layer> layers;
    std::vector<Stamp> stamps;
    Deepcall::MapFile::Tileset tileset;
    std::map<char, Effect> symbols;
    std::vector<Rule> rules;

    static Theme Load(const Path& file);

    /// `symbol CHARACTER EFFECT...`; a map's legend may redefine a character of its theme.
    void DefineSymbol(const Directive& directive);
    /// `put EFFECT... when CONDITION...`
    void AddRule(const Directive& directive);

    const Stamp* FindStamp(const std::string& stampName) const;
    std::size_t LayerIndex(const Directive& directive, const std::string& layerName) const;
};

} // namespace Bake
