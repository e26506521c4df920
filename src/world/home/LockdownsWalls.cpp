/*
 * Keeps wall-like pieces joined to neighbours of the same model. `pCeilMap` holds the models by
 * cell key and decides which sides join, while `pWallMap` holds the views to redraw. Adding or
 * removing a piece updates both maps before `adjustNeighbours` runs, so that the neighbours are
 * redrawn from the new state.
 */
#include "world/home/Lockdowns.hpp"

#include "core/DirectorMain.hpp"
#include "world/home/LockdownWall.hpp"
#include "world/home/PlacedItem.hpp"
#include "world/home/SortTarget.hpp"
#include "world/home/WallJoint.hpp"
#include "world/map/MapLoader.hpp"

namespace Deepcall {
namespace {

using PlacedItem::Cell;

int mapWidth() {
    return DirectorMain::Instance().pMapLoader->GetMapXnum();
}

int keyOf(Cell cell_) {
    // On a map 20 cells wide, cell (3, 2) has the key 3 + 2 × 20 = 43.
    return cell_.x + cell_.y * mapWidth();
}

/// The key of the neighbour on that side, if it holds a piece of that model.
std::optional<int> findNeighbour(const std::map<int, int>& models_, int key_, std::size_t side_, int model_) {
    const Master::Point step = WallJoint::Steps[side_];
    const int width = mapWidth();
    // The column is checked by itself because keys run on from one row to the next: at width 20, a
    // step right from key 39, cell (19, 1), gives key 40, which is cell (0, 2).
    const int x = key_ % width + step.x;
    const auto found = models_.find(key_ + step.x + step.y * width);
    const bool joins = x >= 0 && x < width && found != models_.end() && found->second == model_;
    return joins ? std::optional(found->first) : std::nullopt;
}

} // namespace

void Lockdowns::buildWall(const GameItemPtr& item_, GameObject& layer_) {
    const int key = keyOf(PlacedItem::GetCell(*item_));
    // The first piece on a cell keeps it; a second one gets no view.
    if (!pCeilMap.emplace(key, item_->pModel).second)
        return;

    const Master::Addon::Category category = PlacedItem::GetCategory(*item_);
    const bool fence = category == Master::Addon::Category::Fence;
    const View& view = fence                                       ? pPrefabFence
                       : category == Master::Addon::Category::Wall ? pPrefabWall
                                                                   : pPrefabWallShort;
    GameObject& object = placeView(view, *item_, layer_);
    if (!fence)
        pSortTargets.emplace_back(object.Get<SortTarget>());

    pWallMap[key] = object.Get<LockdownWall>();
    // Set before `adjustCeil`, which reads the piece's model from it.
    pWallMap[key]->pItem = item_;
    adjustCeil(key);
    adjustNeighbours(key, item_->pModel);
}

void Lockdowns::removeWall(const GameItem& item_) {
    const int key = keyOf(PlacedItem::GetCell(item_));
    pCeilMap.erase(key);
    pWallMap.erase(key);
    adjustNeighbours(key, item_.pModel);
}

void Lockdowns::adjustCeil(int key_) {
    // `at` throws for an unknown key, so each key in `pCeilMap` needs its entry here before a
    // neighbour is redrawn.
    LockdownWall* wall = pWallMap.at(key_);
    if (!wall)
        return;
    WallJoint joint;
    for (std::size_t side = 0; side < WallJoint::Steps.size(); ++side)
        joint.pJoined[side] = findNeighbour(pCeilMap, key_, side, wall->pItem->pModel).has_value();
    wall->Join(joint);
}

void Lockdowns::adjustNeighbours(int key_, int model_) {
    for (std::size_t side = 0; side < WallJoint::Steps.size(); ++side) {
        if (const auto neighbour = findNeighbour(pCeilMap, key_, side, model_))
            adjustCeil(*neighbour);
    }
}

} // namespace Deepcall
