/*
 * Turns the parsed tilesets and layers of a map into scene objects: tile maps, trigger boxes on
 * the stairs and a path grid. BuildView runs the steps in order, tilesets before layers because a
 * layer whose tileset was not built is skipped, and the grid scan last, once the scene is in
 * place. A built layer keeps a pointer to its tile map, and RemoveAllCage depends on it to take
 * tiles out again and rescan the grid. The two camp maps are built hidden and wait for
 * EnableDragonCamp.
 */
#include "world/map/MapLoader.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/state/GameData.hpp"
#include "engine/path/PathGrid.hpp"
#include "engine/render/Mesh.hpp"
#include "tilemap/Map.hpp"
#include "tilemap/TileSet.hpp"
#include "tilemap/colliders/TileColliders.hpp"
#include "world/floor/TileTriggerStair.hpp"

#include <limits>

namespace Deepcall {
namespace {

constexpr float TileFrameRate = 3;
// Serves as an upper level without a limit, since no int exceeds it.
constexpr int Onward = std::numeric_limits<int>::max();

/// A layer of the home map that is there only at some home levels.
struct TownLayer {
    std::string_view name;
    // Both ends are inclusive: "shop_construct" shows at level 2 alone, and "shop" takes over from
    // level 3.
    int from;
    int to;
};

// clang-format off
constexpr TownLayer TownLayers[]{
    {"shop_construct",   2, 2},
    {"shop",             3, Onward},
    {"shop_over",        3, Onward},
    {"house_construct",  4, 4},
    {"buyer",            6, Onward},
    {"buyer_over",       6, Onward},
    {"bar_construct",    7, 7},
    {"bar",              8, Onward},
    {"bar_over",         8, Onward},
    {"bar_over2",        8, Onward},
    {"alchemy",          9, Onward},
    {"alchemy_over",     9, Onward},
    {"blacksmith",      10, Onward},
    {"blacksmith_over", 10, Onward},
};
// clang-format on

/// A tile map counts its rows upward.
Tessary::Point2 tileMapPoint(const MapFile::Layer& layer_, const MapFile::Layer::Tile& cell_) {
    // With 10 rows, row 0 of the file becomes row 9 of the tile map and row 9 becomes row 0.
    return {cell_.pXLoc, layer_.pYnum - 1 - cell_.pYLoc};
}

} // namespace

void MapLoader::BuildView() {
    for (Tileset& tileset : pTilesets)
        buildTileset(tileset);

    // The loop runs from the last layer to the first, so the layers listed before "wall" in the
    // file are the ones that land overhead.
    bool overhead = false;
    for (int index = static_cast<int>(pLayers.size()) - 1; index >= 0; --index) {
        const std::string& name = pLayers[index].pName;
        // The first two names are read as data by the row readers and must not appear as tiles.
        if (name == "enemy" || name == "camp_dragon" || !isDispLayer(name))
            continue;
        buildLayer(index, overhead);
        // Set only after the layer was built, so "wall" itself still belongs to the ground.
        overhead |= name == "wall";
    }

    for (const Layer& layer : pLayers)
        buildTriggers(layer);
    scanPathGrid();
}

// A name that is not in the table is shown on every map and at every level; only the listed ones
// depend on the home level.
bool MapLoader::isDispLayer(std::string_view name_) {
    const auto* layer = std::ranges::find(TownLayers, name_, &TownLayer::name);
    if (layer == std::end(TownLayers))
        return true;
    const int level = GameData::Instance().pFieldLevel;
    return level >= layer->from && level <= layer->to;
}

void MapLoader::buildTileset(Tileset& tileset_) {
    // The built tileset then stays unset, and buildLayer skips the layers that use it.
    if (!tileset_.HasTexture())
        return;
    tileset_.pTessaryTileset = std::make_shared<Tessary::TileSet>();
    tileset_.pTessaryTileset->material = std::make_shared<Material>(Material{.mainTexture = pTextures[tileset_.pName]});

    // One tile is added per entry, in file order, because buildLayer looks tiles up by the number
    // stored in the cell.
    for (const Tileset::Tile& entry : tileset_.pTiles) {
        Tessary::Tile& tile = *tileset_.pTessaryTileset->AddTile();
        tile.type = entry.IsJoining() ? Tessary::Tile::Type::AutoFloorColumn : Tessary::Tile::Type::Normal;
        // The entry's column and row become an offset in the texture: with tiles of 16 by 16,
        // entry (3, 2) starts at (48, 32).
        tile.position = Vec2(tileset_.pTileWid, tileset_.pTileHei) * Vec2(entry.pXLoc, entry.pYLoc);
        tile.size = tileset_.pTileWid;
        if (entry.IsAnimated()) {
            tile.animation = entry.pAnimFrameNum;
            tile.animationFrameRate = TileFrameRate;
        }
        // buildLayer later asks for this collider to decide whether a cell needs an object of its
        // own.
        if (entry.IsSolid())
            tile.SetTileCollider<Tessary::TileBoxCollider>().physicsMaterial = pPhysicsMaterial2D;
    }
}

void MapLoader::buildLayer(int index_, bool is_overhead_) {
    Layer& layer = pLayers[index_];
    if (layer.pLayerType != Layer::Type::Tiles)
        return;
    const std::shared_ptr<Tessary::TileSet>& tileSet = pTilesets[layer.pTilesetIndex].pTessaryTileset;
    // The layer's map pointer is left alone here, which is why RemoveAllCage tests it.
    if (!tileSet)
        return;

    GameObject& object = Object().AddChild(layer.pName);
    object.pLayer = pMapLayerNumber;
    auto& map = object.Add<Tessary::Map>();
    map.Resize(layer.pXnum, layer.pYnum, Tessary::Map::HorizontalPivot::Left, Tessary::Map::VerticalPivot::Bottom);
    map.SetTileSet(tileSet);
    map.SetEdgeCombine(false);
    for (const Layer::Tile& cell : layer.pTiles) {
        Tessary::Tile* tile = tileSet->GetTile(static_cast<int>(cell.pNum));
        // A cell's object is there to carry its collider. Most tiles have none, and go without.
        const bool isSolid = tile && tile->tileCollider();
        map.PutTile(tileMapPoint(layer, cell), tile, 0, {}, true, true, isSolid);
    }
    // Earlier layers get the higher order: of 5 layers, index 0 gets 5 and index 4 gets 1. That
    // order counts within a sorting layer, ground or overhead.
    map.SetSortingOrder(static_cast<int>(pLayers.size()) - index_);
    map.SetSortingLayerID(SortLayer::FromName(is_overhead_ ? pSortingLayerNameOverhead : pSortingLayerNameGround));
    map.Refresh();
    layer.pTessaryMap = &map;

    // Built like the rest but switched off; the pointers kept here are what EnableDragonCamp uses
    // to show them.
    if (layer.pName == "camp_obj" || layer.pName == "camp_ground") {
        (layer.pName == "camp_obj" ? mCampObjMap : mCampGroundMap) = &map;
        object.SetActive(false);
    }
}

void MapLoader::buildTriggers(const Layer& layer_) {
    if (layer_.pLayerType != Layer::Type::Trigger)
        return;
    if (layer_.pName == DownStairLayer)
        buildTriggersStair<TileTriggerDownStair>(layer_, "DownStair");
    else if (layer_.pName == UpStairLayer)
        buildTriggersStair<TileTriggerUpStair>(layer_, "UpStair");
}

// Works for a trigger type that has pXLoc and pYLoc. Each cell of the layer gets its own object
// with a box of one tile's size.
template <class Trigger>
void MapLoader::buildTriggersStair(const Layer& layer_, const char* name_) {
    const Vec2 size{GetTileWidth(), GetTileHeight()};
    for (const Layer::Tile& cell : layer_.pTiles) {
        GameObject& object = Object().AddChild(name_);
        object.pLayer = pTriggerLayerNumber;
        object.SetPosition(size * GetCellCenter(Vec2(cell.pXLoc, cell.pYLoc)));
        auto& box = object.Add<BoxCollider>(size);
        // The box reacts to heroes only, and as a trigger it reports the contact without blocking
        // the way.
        box.pContactMask = Mask::Hero;
        box.SetTrigger(true);
        auto& trigger = object.Add<Trigger>();
        // The trigger keeps the cell as the file counts it, without the row flip that the tile
        // maps need.
        trigger.pXLoc = cell.pXLoc;
        trigger.pYLoc = cell.pYLoc;
    }
}

void MapLoader::scanPathGrid() {
    // The grid has as many nodes as the map has cells and is centred on the map: 40 by 30 cells
    // put the centre at (20, 15).
    pPathGrid->SetDimensions(GetMapXnum(), GetMapYnum(), 1);
    pPathGrid->pCenter = Vec2(GetMapXnum() / 2, GetMapYnum() / 2);
    pPathGrid->Scan();
}

// Does nothing when the map has no cage layer, when the layer was not built, or when the cages are
// already gone.
void MapLoader::RemoveAllCage(bool with_effect_) {
    const auto cage = std::ranges::find(pLayers, "cage", &Layer::pName);
    if (cage == pLayers.end() || cage->pTiles.empty() || !cage->pTessaryMap)
        return;
    // The list is emptied before the loop starts, so a second call returns early instead of
    // repeating the effects.
    for (const Layer::Tile& cell : std::exchange(cage->pTiles, {})) {
        const Tessary::Point2 point = tileMapPoint(*cage, cell);
        cage->pTessaryMap->RemoveTile(point, false);
        if (with_effect_)
            DirectorMain::Instance().pEffects->Appear(Master::Effect::Type::CageOpen, Tessary::Map::CellCenter(point));
    }
    // One refresh and one scan serve all the removed tiles. Without the scan the path grid would
    // still hold the state from before the cages opened.
    cage->pTessaryMap->Refresh();
    scanPathGrid();
}

void MapLoader::EnableDragonCamp() {
    // Either pointer is null on a map that lacks the layer.
    for (const Ref<Tessary::Map>& map : {mCampObjMap, mCampGroundMap}) {
        if (map)
            map->Object().SetActive(true);
    }
}

} // namespace Deepcall
