#pragma once

#include "core/Layers.hpp"
#include "engine/scene/GameObject.hpp"
#include "tilemap/Fwd.hpp"
#include "world/map/MapFile.hpp"
#include "world/map/MapRows.hpp"

#include <map>

namespace Engine {
class AssetBundle;
class PathGrid;
} // namespace Engine

namespace Deepcall {

/// Builds the current map under its object and answers questions about it. A cell counts its rows from the top; a
/// world point counts upward from the map's lower left corner, one unit to a cell.
class MapLoader : public Component {
public:
    struct Tileset : MapFile::Tileset {
        /// Its tiles have the indexes of `pTiles`. None for the sets that are never drawn.
        std::shared_ptr<Tessary::TileSet> pTessaryTileset;
    };

    struct Layer : MapFile::Layer {
        Ref<Tessary::Map> pTessaryMap; ///< Only of a tile layer that is shown.
    };

    Ref<PathGrid> pPathGrid;
    std::shared_ptr<const PhysicsMaterial> pPhysicsMaterial2D;
    int pPixelsPerUnit = 32;
    std::string pSortingLayerNameGround = "MapGround";
    std::string pSortingLayerNameOverhead = "MapOverhead";
    int pMapLayerNumber = Deepcall::Layer::Wall;
    int pTriggerLayerNumber = Deepcall::Layer::Trigger;

    Vec2 pDownStairPos{}; ///< The first cell of the stairs, or zero.
    Vec2 pUpStairPos{};
    std::map<std::string, std::shared_ptr<Texture>> pTextures;
    std::vector<Tileset> pTilesets;
    std::vector<Layer> pLayers;
    std::vector<EnemyRow> pEnemySpawn;
    std::vector<CampRow> pCampDragon;

    /// A map that is missing or damaged is logged and leaves the map empty.
    void Load(std::string_view bundle_name_, std::string_view asset_name_, bool is_chaos_, bool is_treasure_);
    /// Without `needs_params_` the monster rows get no chance and cool-down from the file.
    void LoadFrom(AssetBundle* bundle_, std::string_view asset_name_, bool needs_params_);
    void BuildView();
    void Clear();

    /// The first of that name, or none. Valid until the next `Load`.
    const Layer* GetLayerWithName(std::string_view name_) const;
    const std::string& GetGroundLayerName() const { return mGroundLayerName; }
    void SetGroundLayerName(std::string name_) { mGroundLayerName = std::move(name_); }
    int GetGroundLayerIndex() const;
    /// Of the map that is built, which lags behind the game's floor during a change of map.
    bool IsHome() const { return GetLayerWithName("tree") != nullptr; }

    // These four are 0 without a ground layer.
    int GetMapXnum() const;
    int GetMapYnum() const;
    float GetTileWidth() const;
    float GetTileHeight() const;

    /// The world point in the middle of a cell.
    Vec2 GetCellCenter(Vec2 cell_) const;
    /// The world point in the middle of a cell's lower edge.
    Vec2 GetCellFoot(Vec2 cell_) const;

    std::optional<std::string> CheckHitSign(Vec2 pos_) const;
    bool CheckHitStair(Vec2 pos_) const;

    void RemoveAllCage(bool with_effect_);
    void EnableDragonCamp();

private:
    static constexpr std::string_view DownStairLayer = "downstair";
    static constexpr std::string_view UpStairLayer = "upstair";

    void adopt(MapFile file_, AssetBundle& bundle_);
    void buildTileset(Tileset& tileset_);
    void buildLayer(int index_, bool is_overhead_);
    void buildTriggers(const Layer& layer_);
    template <class Trigger>
    void buildTriggersStair(const Layer& layer_, const char* name_);
    void scanPathGrid();
    static bool isDispLayer(std::string_view name_);
    const Tileset* getGroundTileset() const;
    const Layer::Tile* findCellAt(Layer::Type type_, std::string_view name_, Vec2 pos_) const;

    std::string mGroundLayerName = "ground";
    Ref<Tessary::Map> mCampObjMap;
    Ref<Tessary::Map> mCampGroundMap;
};

} // namespace Deepcall
