#pragma once

#include "core/Prelude.hpp"
#include "core/state/Records.hpp"
#include "engine/scene/GameObject.hpp"
#include "online/api/APIGetMap.hpp"

#include <map>

namespace Deepcall {

class LockdownWall;
class SortTarget;

/// Shows the items that are placed on the home map, and uses them. The views hang under the map's layers and go with
/// the map; the items are the game state's.
class Lockdowns : public Component {
public:
    struct View {
        Template solid;
        Template passable;
    };

    View pPrefabLockdown;
    View pPrefabFloor;
    View pPrefabWall;
    View pPrefabWallShort;
    View pPrefabFence;
    Template pPrefabSprout;
    Template pPrefabGrowedPlant; ///< One sprite renderer, to be given the crop's sprite.

    std::vector<Ref<SortTarget>> pSortTargets; ///< The highest first.
    // The wall-like pieces, keyed by x + y × the map's width.
    std::map<int, int> pCeilMap; ///< Their models.
    std::map<int, Ref<LockdownWall>> pWallMap;

    void ReloadFloor();
    /// Shows another player's home. Entries that make no sense are skipped.
    void ReloadWith(const std::vector<APIGetMap::Data::Item>& items_);
    /// For an item that has just been put into the house-floor container.
    void AddLockdown(const GameItemPtr& item_);
    /// For an item that leaves it.
    void RemoveLockdown(const GameItemPtr& item_);
    /// Shows on the plot of that cell what its record holds now: nothing, a sprout or the ripe crop.
    void RefreshFarm(std::int64_t x_, std::int64_t y_);

    /// The id of the usable item at a world point, else 0.
    std::int64_t HitTest(Vec2 pos_) const;
    void Use(std::int64_t item_id_);

    void adjustOrder();

private:
    // A view's name tells its kind. For a farm plot's see `FarmGrow::ViewName`.
    static constexpr const char* UprightName = "Lockdown";
    static constexpr const char* FlatName = "Floor";
    static constexpr const char* WallName = "Wall";

    static std::string getViewName(const GameItem& item_);
    void forget();
    void buildView(const GameItemPtr& item_);
    void buildFlat(const GameItem& item_, GameObject& layer_);
    void buildUpright(const GameItem& item_, GameObject& layer_);
    void showCrop(GameObject& plot_, std::int64_t x_, std::int64_t y_) const;
    static GameObject& placeView(const View& view_, const GameItem& item_, GameObject& layer_);

    // LockdownsWalls.cpp
    void buildWall(const GameItemPtr& item_, GameObject& layer_);
    void removeWall(const GameItem& item_);
    void adjustCeil(int key_);
    void adjustNeighbours(int key_, int model_);

    // LockdownsUse.cpp
    void sleep();
};

} // namespace Deepcall
