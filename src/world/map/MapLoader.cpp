/*
 * Loads a map file from an asset bundle, keeps its layers and tile sets, and answers questions
 * about positions on the map. LoadFrom clears the old map, reads the enemy and camp rows, takes
 * over the parts of the file and then has the view built. The ground layer gives the map its size,
 * and with it the conversion from cells to world points.
 */
#include "world/map/MapLoader.hpp"

#include "core/sprites/AssetBundleManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Debug.hpp"
#include "tilemap/Map.hpp"

namespace Deepcall {
namespace {

std::optional<MapFile> readMap(const AssetBundle& bundle_, std::string_view name_) {
    const std::optional<std::string> bytes = bundle_.LoadBytes(name_);
    if (!bytes) {
        Debug::Error("not found map : {}", name_);
        return std::nullopt;
    }
    std::string problem;
    auto file = MapFile::Read({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, problem);
    if (!file)
        Debug::Error("damaged map : {} : {}", name_, problem);
    return file;
}

Vec2 firstCellOf(const MapLoader::Layer* layer_) {
    // A cell position, not a world point. An absent or empty layer gives zero, the same as a real
    // first cell at (0, 0).
    return layer_ && !layer_->pTiles.empty() ? Vec2(layer_->pTiles.front().pXLoc, layer_->pTiles.front().pYLoc)
                                             : Vec2{};
}

} // namespace

void MapLoader::Load(std::string_view bundle_name_, std::string_view asset_name_, bool is_chaos_, bool is_treasure_) {
    AssetBundle* bundle = AssetBundleManager::GetAssetBundle(bundle_name_);
    // Loading goes on with a null bundle, so that the old map is still cleared.
    if (!bundle)
        Debug::Error("not found bundle : {}", bundle_name_);
    LoadFrom(bundle, asset_name_, !is_chaos_ && !is_treasure_);
}

void MapLoader::LoadFrom(AssetBundle* bundle_, std::string_view asset_name_, bool needs_params_) {
    Clear();
    if (std::optional<MapFile> file = bundle_ ? readMap(*bundle_, asset_name_) : std::nullopt) {
        // Both row lists are read before adopt, which moves the contents out of the file.
        pEnemySpawn = ReadEnemyRows(*file, needs_params_);
        pCampDragon = ReadCampRows(*file);
        adopt(std::move(*file), *bundle_);
    }
    // Runs after a failed load too, then with empty lists.
    BuildView();
    pDownStairPos = firstCellOf(GetLayerWithName(DownStairLayer));
    pUpStairPos = firstCellOf(GetLayerWithName(UpStairLayer));
}

void MapLoader::adopt(MapFile file_, AssetBundle& bundle_) {
    for (MapFile::Tileset& tileset : file_.pTilesets) {
        if (tileset.HasTexture()) {
            pTextures[tileset.pName] = bundle_.LoadTexture(tileset.pName);
            if (!pTextures[tileset.pName])
                Debug::Error("not found tile sheet : {}", tileset.pName);
        }
        // Sets without a texture are stored as well, because layers refer to tile sets by their
        // position in the list.
        pTilesets.push_back({std::move(tileset)});
    }
    for (MapFile::Layer& layer : file_.pLayers)
        pLayers.push_back({std::move(layer)});
}

void MapLoader::Clear() {
    pTilesets.clear();
    pTextures.clear();
    pLayers.clear();
    pEnemySpawn.clear();
    pCampDragon.clear();
    mCampObjMap = mCampGroundMap = nullptr;
    Object().DestroyChildren();
}

const MapLoader::Layer* MapLoader::GetLayerWithName(std::string_view name_) const {
    const auto found = std::ranges::find(pLayers, name_, &Layer::pName);
    return found == pLayers.end() ? nullptr : &*found;
}

int MapLoader::GetGroundLayerIndex() const {
    const Layer* ground = GetLayerWithName(mGroundLayerName);
    // The pointer lies inside pLayers, so the difference is its index. A missing ground layer
    // gives 0, the same as the first layer.
    return ground ? static_cast<int>(ground - pLayers.data()) : 0;
}

int MapLoader::GetMapXnum() const {
    const Layer* ground = GetLayerWithName(mGroundLayerName);
    return ground ? ground->pXnum : 0;
}

int MapLoader::GetMapYnum() const {
    const Layer* ground = GetLayerWithName(mGroundLayerName);
    return ground ? ground->pYnum : 0;
}

const MapLoader::Tileset* MapLoader::getGroundTileset() const {
    const Layer* ground = GetLayerWithName(mGroundLayerName);
    // The file reader checks the index only for tile layers, so a ground layer of another kind
    // could meet an empty list.
    return ground && ground->pTilesetIndex < pTilesets.size() ? &pTilesets[ground->pTilesetIndex] : nullptr;
}

float MapLoader::GetTileWidth() const {
    const Tileset* tileset = getGroundTileset();
    return static_cast<float>(tileset ? tileset->pTileWid / pPixelsPerUnit : 0);
}

float MapLoader::GetTileHeight() const {
    const Tileset* tileset = getGroundTileset();
    return static_cast<float>(tileset ? tileset->pTileHei / pPixelsPerUnit : 0);
}

Vec2 MapLoader::GetCellCenter(Vec2 cell_) const {
    return GetCellFoot(cell_) + Vec2{0, 0.5f};
}

Vec2 MapLoader::GetCellFoot(Vec2 cell_) const {
    // Rows run down and world points up. With 100 rows, cell (3, 10) has its foot at (3.5, 89) and
    // its center at (3.5, 89.5).
    return {cell_.x + 0.5f, static_cast<float>(GetMapYnum()) - cell_.y - 1};
}

const MapLoader::Layer::Tile* MapLoader::findCellAt(Layer::Type type_, std::string_view name_, Vec2 pos_) const {
    // Rounding down matters below zero: -0.3 becomes -1, outside the map, where a plain cast would
    // give 0.
    const glm::ivec2 square(std::floor(pos_.x), std::floor(pos_.y));
    for (const Layer& layer : pLayers) {
        if (layer.pLayerType != type_ || layer.pName != name_)
            continue;
        // The layer's own height turns the row: with 100 rows, a point at height 89.7 is in row
        // 10. Without a cell there, the search goes on to later layers of the same name and type.
        if (const Layer::Tile* cell = layer.GetTile(square.x, layer.pYnum - square.y - 1))
            return cell;
    }
    return nullptr;
}

std::optional<std::string> MapLoader::CheckHitSign(Vec2 pos_) const {
    const Layer::Tile* sign = findCellAt(Layer::Type::Text, "sign", pos_);
    return sign ? std::optional(sign->pText) : std::nullopt;
}

bool MapLoader::CheckHitStair(Vec2 pos_) const {
    return findCellAt(Layer::Type::Trigger, DownStairLayer, pos_) ||
           findCellAt(Layer::Type::Trigger, UpStairLayer, pos_);
}

} // namespace Deepcall
