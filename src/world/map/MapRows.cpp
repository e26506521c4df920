/*
 * Reads the monster and camp layers of a map file into plain rows. ReadEnemyRows joins three
 * layers by cell: "enemy" gives the place and kind, "enemy_param" the chance and cool-down as
 * text, and "enemy_key" counts only by having a tile there. ReadCampRows copies its cells without
 * any check.
 */
#include "world/map/MapRows.hpp"

#include "engine/base/Debug.hpp"
#include "engine/base/Number.hpp"
#include "world/map/MapFile.hpp"

namespace Deepcall {
namespace {

using Cell = MapFile::Layer::Tile;

// Valid kinds run from 0 to 59.
constexpr int EnemyKindCount = 60;

/// Takes the decimal integer before the next comma off the front of the text.
std::optional<int> takeInteger(std::string_view& text_) {
    // Without a comma the part is the whole rest, and the minimum below keeps the cut from running
    // past the end. "250, 30" gives 250 and leaves " 30"; the next call trims the space, gives 30
    // and leaves nothing.
    std::string_view part = text_.substr(0, text_.find(','));
    text_.remove_prefix(std::min(part.size() + 1, text_.size()));
    while (part.starts_with(' '))
        part.remove_prefix(1);
    while (part.ends_with(' '))
        part.remove_suffix(1);
    return Engine::ParseNumber<int>(part);
}

bool readParams(const MapFile::Layer& params_, EnemyRow& row_) {
    const Cell* cell = params_.GetTile(row_.x, row_.y);
    if (!cell) {
        Engine::Debug::Error("*** not found enemy param tile : {}, {}", row_.x, row_.y);
        return false;
    }
    // The text reads "chance,cool-down"; whatever follows a second comma is ignored. The row is
    // written only when both numbers were read.
    std::string_view text = cell->pText;
    const auto chance = takeInteger(text);
    const auto coolDown = takeInteger(text);
    if (!chance || !coolDown) {
        Engine::Debug::Error("*** illegal enemy param tile");
        return false;
    }
    row_.chance = *chance;
    row_.coolDown = *coolDown;
    return true;
}

/// The kind is the place of the cell's tile in its sheet, counted row by row.
std::optional<int> kindOf(const MapFile& file_, const MapFile::Layer& layer_, const Cell& cell_) {
    if (layer_.pLayerType != MapFile::Layer::Type::Tiles)
        return std::nullopt;
    const auto& set = file_.pTilesets[layer_.pTilesetIndex];
    const auto& tile = set.pTiles[cell_.pNum];
    // In a sheet 8 tiles wide, column 3 of row 2 is kind 19. The sum is taken in 64 bits so that a
    // large row number cannot overflow before the range check.
    const std::int64_t kind = tile.pXLoc + std::int64_t{tile.pYLoc} * set.pXnum;
    if (kind >= EnemyKindCount)
        return std::nullopt;
    return static_cast<int>(kind);
}

} // namespace

std::vector<EnemyRow> ReadEnemyRows(const MapFile& file_, bool needs_params_) {
    const auto* enemies = file_.GetLayerWithName("enemy");
    const auto* params = file_.GetLayerWithName("enemy_param");
    const auto* keys = file_.GetLayerWithName("enemy_key");
    // A missing layer is not logged, and the caller gets the same empty list as for a bad cell.
    if (!enemies || (needs_params_ && !params))
        return {};

    std::vector<EnemyRow> rows;
    for (const Cell& cell : enemies->pTiles) {
        const auto kind = kindOf(file_, *enemies, cell);
        if (!kind) {
            Engine::Debug::Error("*** illegal enemy tile : {}, {}", cell.pXLoc, cell.pYLoc);
            return {};
        }
        EnemyRow row{.kind = *kind, .x = cell.pXLoc, .y = cell.pYLoc};
        // The key layer is optional; without it no monster has a key.
        row.hasKey = keys && keys->GetTile(row.x, row.y);
        if (needs_params_ && !readParams(*params, row))
            return {};
        rows.push_back(row);
    }
    return rows;
}

std::vector<CampRow> ReadCampRows(const MapFile& file_) {
    std::vector<CampRow> rows;
    // A map without a camp yields an empty list.
    if (const auto* camp = file_.GetLayerWithName("camp_dragon")) {
        for (const Cell& cell : camp->pTiles)
            rows.push_back({cell.pXLoc, cell.pYLoc, static_cast<int>(cell.pNum)});
    }
    return rows;
}

} // namespace Deepcall
