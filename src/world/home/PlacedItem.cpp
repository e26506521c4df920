/*
 * Decides whether an item may stand on a cell of the home map, and moves items between the bags
 * and the house floor. CanPlace joins three tests: other placed items, trees and walls, and the
 * limits of the building land. Place does not repeat them, so they have to be passed beforehand.
 * The floor container holds the items and the lockdowns are told of them separately, so both have
 * to change together.
 */
#include "world/home/PlacedItem.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/AppUtility.hpp"
#include "core/services/Logs.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/GameData.hpp"
#include "world/home/Lockdowns.hpp"
#include "world/map/MapLoader.hpp"
#include "world/objects/FieldTrees.hpp"

namespace Deepcall::PlacedItem {
namespace {

using Category = Master::Addon::Category;

constexpr Vec2 ProbeSize{0.5f, 0.5f};
constexpr Rect HomeCells{{0, 0}, {100, 100}};
/// The land that is not the player's.
constexpr Rect ReservedCells[]{
    {{52, 0}, {100, 7}}, {{28, 71}, {100, 100}}, {{11, 74}, {28, 100}}, {{0, 83}, {11, 100}}};

// Two items may share cells when their models have different setting layers; only within one layer
// must their whole areas stay apart.
bool overlapsPlacedItem(const GameItem& item_, Cell cell_) {
    const auto& layers = Master::Addon::SettingLayers;
    const Rect area = GetArea(item_, cell_);
    return std::ranges::any_of(GameData::Instance().GetHouseFloorContainer()->GetItems(), [&](const auto& other) {
        return layers[other->pModel] == layers[item_.pModel] && GetArea(*other).Overlaps(area);
    });
}

bool isBlocked(Cell cell_) {
    const DirectorMain& director = DirectorMain::Instance();
    const Vec2 center = director.pMapLoader->GetCellCenter(cell_);
    return director.pFieldTrees->CheckHit(center) != 0 ||
           AppUtility::CheckCollide2D(center, ProbeSize, Mask::Wall | Mask::Solid);
}

bool isBuildingLand(Cell cell_) {
    // A map without this layer forbids nothing. With it, any stored cell forbids building,
    // whatever number it carries.
    const MapLoader::Layer* forbidden = DirectorMain::Instance().pMapLoader->GetLayerWithName("cant_lockdown");
    return !(forbidden && forbidden->GetTile(cell_.x, cell_.y)) && HomeCells.Contains(cell_) &&
           std::ranges::none_of(ReservedCells, [cell_](const Rect& cells) { return cells.Contains(cell_); });
}

} // namespace

Category GetCategory(const GameItem& item_) {
    return item_.pCategory == GameItem::Category::Addon ? Master::Addon::Categories[item_.pModel] : Category::None;
}

bool IsWallLike(const GameItem& item_) {
    return Master::Addon::GetTab(GetCategory(item_)) == Category::Wall;
}

Rect GetArea(const GameItem& item_, Cell cell_) {
    const Master::Addon::Size size = item_.pCategory == GameItem::Category::Addon
                                         ? Master::Addon::CellSizes[item_.pModel]
                                         : Master::Addon::Size{1, 1};
    // The cell is the lower right corner of the area. A size of 2 by 3 at cell (10, 20) gives the
    // end (11, 21) and the start (9, 18).
    const Vec2 end = cell_ + 1;
    return {end - Vec2(size.width, size.height), end};
}

Cell CellAt(Vec2 pos_) {
    return DirectorMain::Instance().ReverseYPos(Cell(pos_));
}

bool CanPlace(const GameItem& item_, Cell cell_) {
    return !overlapsPlacedItem(item_, cell_) && !isBlocked(cell_) && isBuildingLand(cell_);
}

void Place(const GameItemPtr& item_, Cell cell_) {
    GameData& data = GameData::Instance();
    GameItemPtr placed = item_;
    // A stack of 3 puts a new single item on the floor and keeps 2; a stack of 1 reaches 0 and is
    // removed.
    if (GameItem::IsStackable(item_->pCategory, item_->pModel)) {
        placed = GameItem::CreateWithAddonNoStack(item_->pModel, 1, data.GetHouseFloorContainer());
        if (--item_->pStack <= 0)
            data.RemoveItem(item_);
    } else if (!data.MoveItem(item_, data.GetHouseFloorContainer())) {
        // A refused move ends here, before a location or a lockdown is written.
        return;
    }
    placed->pLocation = {cell_.x, cell_.y, 0};
    DirectorMain::Instance().pLockdowns->AddLockdown(placed);
}

bool TakeBack(const GameItemPtr& item_) {
    const DirectorMain& director = DirectorMain::Instance();
    GameData& data = GameData::Instance();
    // Looked up first, so that without room neither the lockdown nor the item is touched.
    const GameContainerPtr bag = data.FindNotFullBag();
    if (!bag) {
        Feed("バッグが一杯で撤去できませんでした");
        return false;
    }
    Sounds::Play(Master::Sound::Type::UITrash);
    director.pLockdowns->RemoveLockdown(item_);
    data.MoveItem(item_, bag);
    return true;
}

} // namespace Deepcall::PlacedItem
