/*
 * Builds, removes and orders the scene objects that stand for placed items. Both reloads forget
 * the old bookkeeping and send each item through `buildView`, which picks the map layer by model
 * and then the wall, flat or upright form. `pSortTargets`, `pCeilMap` and `pWallMap` have to match
 * the views, so adding and removing an item updates them as well. Views are found again by the
 * name that `placeView` gave them, and for a removal by their position too.
 */
#include "world/home/Lockdowns.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/GameData.hpp"
#include "masterdata/Plant.hpp"
#include "tilemap/Map.hpp"
#include "world/home/LockdownWall.hpp"
#include "world/home/PlacedItem.hpp"
#include "world/home/SortTarget.hpp"
#include "world/home/VisitedItem.hpp"
#include "world/map/MapLoader.hpp"

namespace Deepcall {
namespace {

/// The map layer that holds the views, by placing layer.
constexpr Master::Column<Master::Addon::SettingLayer, std::string_view, 5> LayerNames{
    {"", "ground", "ground_over", "wall", "wall_over"}};

/// None for a kind that is never placed, or on a map without that layer.
GameObject* layerOf(ItemModel model_) {
    const std::string_view name = LayerNames[Master::Addon::SettingLayers[int{model_}]];
    const auto* layer = name.empty() ? nullptr : DirectorMain::Instance().pMapLoader->GetLayerWithName(name);
    return layer && layer->pTessaryMap ? &layer->pTessaryMap->Object() : nullptr;
}

bool isFlat(const GameItem& item_) {
    return PlacedItem::GetCategory(item_) == Master::Addon::Category::Floor || PlacedItem::IsFarm(item_);
}

Vec2 footOf(const GameItem& item_) {
    return DirectorMain::Instance().pMapLoader->GetCellFoot(PlacedItem::GetCell(item_));
}

} // namespace

void Lockdowns::ReloadFloor() {
    // Comes before the floor check, since leaving home must also drop the references to the old
    // map's views.
    forget();
    const GameData& data = GameData::Instance();
    if (data.pFloor != Floors::Home)
        return;
    for (const GameItemPtr& item : data.GetHouseFloorContainer()->GetItems())
        buildView(item);
    // One sort after the loop is enough, as building a view only appends to `pSortTargets`.
    adjustOrder();
}

void Lockdowns::ReloadWith(const std::vector<APIGetMap::Data::Item>& items_) {
    forget();
    const MapLoader& map = *DirectorMain::Instance().pMapLoader;
    for (const APIGetMap::Data::Item& entry : items_) {
        if (const GameItemPtr item = ReadVisitedItem(entry, {map.GetMapXnum(), map.GetMapYnum()}))
            buildView(item);
    }
    adjustOrder();
}

void Lockdowns::AddLockdown(const GameItemPtr& item_) {
    Sounds::Play(Master::Sound::Type::UILockdown);
    buildView(item_);
    adjustOrder();
}

void Lockdowns::RemoveLockdown(const GameItemPtr& item_) {
    // While another player's home is shown, the views do not stand for the local items, so nothing
    // is removed.
    const GameObject* layer = item_ && !DirectorMain::Instance().pIsOtherMap ? layerOf(item_->pModel) : nullptr;
    if (!layer)
        return;
    const std::string name = getViewName(*item_);
    for (GameObject* view = layer->FirstChild(); view; view = view->NextSibling()) {
        // Pieces of one kind share a name, so the foot position tells them apart. The item must
        // therefore still hold the cell it was placed on when this is called.
        if (view->pName != name || view->Position() != footOf(*item_))
            continue;
        // Done while the view still exists and can be asked for its component.
        std::erase(pSortTargets, view->Get<SortTarget>());
        if (name == WallName)
            removeWall(*item_);
        return view->Destroy();
    }
}

void Lockdowns::RefreshFarm(std::int64_t x_, std::int64_t y_) {
    const GameObject* layer = layerOf(Master::Addon::Type::Farm);
    if (GameObject* plot = layer ? layer->FindChild(FarmGrow::ViewName(x_, y_)) : nullptr)
        showCrop(*plot, x_, y_);
}

void Lockdowns::adjustOrder() {
    // The sort is stable, so pieces at the same height keep their present order and do not change
    // places when another is added.
    std::ranges::stable_sort(pSortTargets, std::greater{},
                             [](const Ref<SortTarget>& target) { return target->Object().Position().y; });
}

void Lockdowns::forget() {
    pSortTargets.clear();
    pCeilMap.clear();
    pWallMap.clear();
}

std::string Lockdowns::getViewName(const GameItem& item_) {
    // Farms are tested first because `isFlat` is true for them too and would give the plot a name
    // without its cell, by which `RefreshFarm` could not find it.
    if (PlacedItem::IsFarm(item_))
        return FarmGrow::ViewName(PlacedItem::GetCell(item_).x, PlacedItem::GetCell(item_).y);
    if (PlacedItem::IsWallLike(item_))
        return WallName;
    return isFlat(item_) ? FlatName : UprightName;
}

void Lockdowns::buildView(const GameItemPtr& item_) {
    GameObject* layer = layerOf(item_->pModel);
    if (!layer)
        return;
    if (PlacedItem::IsWallLike(*item_))
        buildWall(item_, *layer);
    else if (isFlat(*item_))
        buildFlat(*item_, *layer);
    else
        buildUpright(*item_, *layer);
}

GameObject& Lockdowns::placeView(const View& view_, const GameItem& item_, GameObject& layer_) {
    GameObject& object = (Master::Addon::Passable[item_.pModel] ? view_.passable : view_.solid).Instantiate(&layer_);
    object.pName = getViewName(item_);
    object.SetPosition(footOf(item_));
    return object;
}

void Lockdowns::buildFlat(const GameItem& item_, GameObject& layer_) {
    GameObject& object = placeView(pPrefabFloor, item_, layer_);
    object.Get<SpriteRenderer>()->pSprite = item_.LoadSprite();
    if (PlacedItem::IsFarm(item_))
        showCrop(object, PlacedItem::GetCell(item_).x, PlacedItem::GetCell(item_).y);
}

void Lockdowns::buildUpright(const GameItem& item_, GameObject& layer_) {
    GameObject& object = placeView(pPrefabLockdown, item_, layer_);
    object.Get<SpriteRenderer>()->pSprite = item_.LoadSprite();
    // A passable piece is neither sorted nor given a fitted box, so its template needs no
    // component for either.
    if (Master::Addon::Passable[item_.pModel])
        return;
    pSortTargets.emplace_back(object.Get<SortTarget>());

    BoxCollider& box = *object.Get<BoxCollider>();
    // The box grows to the left only: offset plus half the width is 0.5 for any number of columns.
    // One column gives offset 0, and three give 0.5 - 1.5 = -1, so the box reaches from -2.5 to
    // 0.5. The height stays as the template has it.
    const float columns = PlacedItem::GetArea(item_).Size().x;
    box.SetSize({columns, box.Size().y});
    box.SetOffset({0.5f - columns / 2, box.Offset().y});
}

void Lockdowns::showCrop(GameObject& plot_, std::int64_t x_, std::int64_t y_) const {
    // The old crop goes first, so repeated calls do not stack sprites, and a plot without a record
    // or a plant ends up bare.
    plot_.DestroyChildren();
    const FarmGrowPtr farm = GameData::Instance().GetFarm(x_, y_);
    if (!farm || !farm->HasPlant())
        return;
    if (farm->pIsComplete)
        pPrefabGrowedPlant.Instantiate(&plot_).Get<SpriteRenderer>()->pSprite =
            Master::Plant::LoadSprite(Master::Plant::Type{farm->pPlantType});
    else
        pPrefabSprout.Instantiate(&plot_);
}

} // namespace Deepcall
