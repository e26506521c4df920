/*
 * Paints a map source into the layers of a map file. CompileMap first applies the legend symbol of
 * every cell, then the theme's rules in their order, and lastly collects the filled cells. The
 * Painter carries two things between these stages: tags, which conditions read and effects add to,
 * and one optional cell per layer and position. Since a filled cell is never replaced, the order
 * of the stages decides what is seen.
 */
#include "bake/maps/MapCompiler.hpp"

#include <fmt/core.h>

#include <optional>

namespace Bake {
namespace {

using Deepcall::MapFile;
using Cell = MapFile::Layer::Tile;
using Cells = Grid<std::optional<Cell>>;

constexpr std::uint32_t ChoiceSalt = 0;

std::uint32_t seedOf(std::string_view name) {
    std::uint32_t seed = 0;
    // The final factor keeps similar names apart: "a" gives 97 * 1021 = 99037 and "b" 100058,
    // which leaves room for the rules, each of which adds 1.
    for (const char letter : name)
        seed = seed * 131 + letter;
    return seed * 1021;
}

/// A tile set without pictures whose tiles stand in the roster's order.
MapFile::Tileset rosterTileset(const Theme::Layer& layer) {
    MapFile::Tileset set{layer.rosterName, static_cast<std::uint16_t>(layer.roster.size()), 1, CellSize, CellSize};
    // Tile x shows entry x of the roster, which matches the index that putItem stores as the tile
    // number.
    for (std::uint16_t x = 0; x < set.pXnum; ++x)
        set.pTiles.push_back({.pXLoc = x});
    return set;
}

class Painter {
public:
    explicit Painter(const MapSource& source)
        : mSource(source), mTheme(source.theme), mTags(source.Width(), source.Height()),
          mLayers(mTheme.layers.size(), Cells(source.Width(), source.Height())), mSeed(seedOf(source.name)) {}

    void ApplyLegend() {
        mTags.ForEach([&](int x, int y) { apply(mTheme.symbols.at(mSource.rows[y].text[x]), {mTags, x, y, mSeed}); });
    }

    /// Every cell is judged before any changes, so that a rule does not feed on its own tags.
    void ApplyRule(const Theme::Rule& rule) {
        // With a seed of its own, a rule with "30%" does not pick the same cells as another.
        // Adding or removing a rule shifts the seeds of all later ones and so their random
        // choices.
        ++mSeed;
        std::vector<Spot> matches;
        mTags.ForEach([&](int x, int y) {
            const Spot spot{mTags, x, y, mSeed};
            if (std::ranges::all_of(rule.conditions, [&](const Condition& holds) { return holds(spot); })) {
                matches.push_back(spot);
            }
        });
        for (const Spot& spot : matches)
            apply(rule.effect, spot);
    }

    MapFile Finish() const {
        MapFile map{{mTheme.tileset}};
        for (std::size_t i = 0; i < mLayers.size(); ++i) {
            const Theme::Layer& declared = mTheme.layers[i];
            MapFile::Layer layer{declared.name, declared.type, static_cast<std::uint16_t>(mTags.Width()),
                                 static_cast<std::uint16_t>(mTags.Height())};
            mTags.ForEach([&](int x, int y) {
                // Only filled cells are written, each with its own position, so gaps cost nothing.
                if (const auto& cell = mLayers[i].At(x, y))
                    layer.pTiles.push_back(*cell);
            });
            // Skipping comes before the roster is added, so a dropped layer leaves no tile set
            // behind.
            if (layer.pTiles.empty() && !declared.isKept)
                continue;
            if (!declared.roster.empty()) {
                // The size before the push is the index of the set about to be added.
                layer.pTilesetIndex = map.pTilesets.size();
                map.pTilesets.push_back(rosterTileset(declared));
            }
            map.pLayers.push_back(std::move(layer));
        }
        return map;
    }

private:
    void apply(const Theme::Effect& effect, const Spot& spot) {
        // Tags are only ever added; no effect takes one away.
        mTags.At(spot.x, spot.y) |= effect.tags;
        for (const Theme::Item& item : effect.items)
            putItem(item, spot);
    }

    void putItem(const Theme::Item& item, const Spot& spot) {
        // An item without choices still fills the place with a blank cell, which keeps later rules
        // from putting anything there.
        if (item.choices.empty())
            return putCell(item.layer, spot.x, spot.y, {});
        const Theme::Layer& layer = mTheme.layers[item.layer];
        // The salt is the same for all items, so items of one effect with equally many choices
        // pick the same position in their lists.
        const std::string& choice = item.choices[spot.Draw(ChoiceSalt) % item.choices.size()];
        if (layer.type == MapFile::Layer::Type::Text)
            return putCell(item.layer, spot.x, spot.y, {.pText = choice});
        if (layer.roster.empty())
            return putStamp(item.layer, *mTheme.FindStamp(choice), spot);
        putTile(item.layer, spot.x, spot.y, std::ranges::find(layer.roster, choice) - layer.roster.begin());
    }

    void putStamp(std::size_t layer, const Stamp& stamp, const Spot& spot) {
        if (stamp.kind == Stamp::Kind::Pattern) {
            // The part follows from the map position, so neighbouring cells continue the pattern.
            // With width 3 and height 2, cell (4, 3) gets 1 * 3 + 1 = part 4.
            const int part = spot.y % stamp.height * stamp.width + spot.x % stamp.width;
            return putTile(layer, spot.x, spot.y, stamp.firstTile + part);
        }
        const Directive& row = mSource.rows[spot.y];
        for (int part = 0; part < std::ssize(stamp.mask); ++part) {
            if (stamp.mask[part] == Stamp::Unused)
                continue;
            const int x = spot.x + part % stamp.width;
            // The spot is the stamp's lower left corner. With width 2 and height 3, part 0 lands
            // two rows above the spot and part 5 one column right of it, in its own row.
            const int y = spot.y + part / stamp.width - (stamp.height - 1);
            if (!mTags.Contains(x, y))
                row.Fail(fmt::format("\"{}\" in column {} leaves the map", stamp.name, spot.x));
            // Overhead parts go to the layer of the same name with "_over" added; the others stay
            // in the item's layer.
            const bool isOverhead = stamp.mask[part] == Stamp::Overhead;
            putTile(isOverhead ? mTheme.LayerIndex(row, mTheme.layers[layer].name + "_over") : layer, x, y,
                    stamp.firstTile + part);
        }
    }

    void putTile(std::size_t layer, int x, int y, std::ptrdiff_t tile) {
        putCell(layer, x, y, {.pNum = static_cast<std::uint32_t>(tile)});
    }

    void putCell(std::size_t layer, int x, int y, Cell cell) {
        cell.pXLoc = x;
        cell.pYLoc = y;
        auto& place = mLayers[layer].At(x, y);
        // First come, first served: the legend beats the rules and an earlier rule a later one. A
        // stamp loses just those parts whose cells are taken.
        if (!place)
            place = std::move(cell);
    }

    // Source and theme are only referred to, so they must outlive the painter.
    const MapSource& mSource;
    const Theme& mTheme;
    Grid<Tags> mTags;
    std::vector<Cells> mLayers;
    std::uint32_t mSeed;
};

} // namespace

MapFile CompileMap(const MapSource& source) {
    Painter painter(source);
    painter.ApplyLegend();
    // A rule sees the tags that the legend and all rules before it have set.
    for (const Theme::Rule& rule : source.theme.rules)
        painter.ApplyRule(rule);
    return painter.Finish();
}

} // namespace Bake
