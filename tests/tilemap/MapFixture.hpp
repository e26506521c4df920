#pragma once

#include "engine/assets/Texture.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/Runtime.hpp"
#include "tilemap/CellObject.hpp"
#include "tilemap/Chunk.hpp"
#include "tilemap/Map.hpp"
#include "tilemap/colliders/TileColliders.hpp"

#include <gmock/gmock.h>

namespace Tessary {

inline void PrintTo(Point2 point, std::ostream* out) {
    *out << point.ToString();
}

/// An empty 16 × 16 map in a running scene, with a plain tile "." and a solid auto-tile "#" on a 256 × 256 sheet.
class MapFixture : public testing::Test {
protected:
    MapFixture() {
        wall->type = Tile::Type::AutoFloorColumn;
        map.SetTileSet(set);
        map.SetEdgeCombine(false);
    }

    static Map& NewMap() { return GameObject::Create("Map").Add<Map>(); }

    static std::shared_ptr<TileSet> NewSet(std::string_view names) {
        auto made = std::make_shared<TileSet>();
        made->material = std::make_shared<Material>();
        made->material->mainTexture = Texture::FromPicture(Picture(256, 256));
        for (const char name : names) {
            Tile* tile = made->AddTile();
            tile->name = name;
            tile->size = 32;
        }
        return made;
    }

    /// As the floor loader puts, but for the cell object.
    Cell& Put(Point2 pos, Tile* tile, bool withObject = false) {
        map.PutTile(pos, tile, 0, Point2::zero, true, true, withObject);
        return *map.GetCell(pos);
    }

    /// Sizes the map to the rows, the top one first, and puts the tiles that they name.
    void Draw(const std::vector<std::string>& rows) {
        const int height = static_cast<int>(rows.size());
        map.Resize(static_cast<int>(rows[0].size()), height, Map::HorizontalPivot::Left, Map::VerticalPivot::Bottom);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < map.width(); ++x)
                map.PutTile({x, y}, set->FindTile(rows[height - 1 - y].substr(x, 1)), 0, {}, true, true, false);
        }
    }

    static std::vector<std::string> RowsOf(const Map& shown) {
        std::vector<std::string> rows(shown.height(), std::string(shown.width(), ' '));
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (const Tile* tile = shown.GetTile({x, y}))
                    rows[shown.height() - 1 - y][x] = tile->name[0];
            }
        }
        return rows;
    }

    /// Top left, top right, bottom left, bottom right.
    std::string PartsAt(Point2 pos) const {
        std::string parts;
        for (int quarter = 0; quarter < 4; ++quarter)
            parts += std::to_string(map.GetCell(pos)->GetPartsIndex(quarter % 2, quarter / 2));
        return parts;
    }

    using Rows = std::vector<std::string>;

    Runtime runtime;
    std::shared_ptr<TileSet> set = NewSet(".#");
    Tile* floor = set->GetTile(0);
    Tile* wall = set->GetTile(1);
    TileBoxCollider& box = wall->SetTileCollider<TileBoxCollider>();
    Map& map = NewMap();
};

} // namespace Tessary
