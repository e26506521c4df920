/*
 * Finds the home map items drawn on the touched cell and lets the view mode decide what the touch
 * does. While editing it selects one item for the detail view; otherwise it describes an item or
 * opens a farm screen. The answer matters to `InputController`, which does not track a finger
 * whose touch was taken.
 */
#include "core/services/AddonTouch.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "town/screens/CanvasFarmCollect.hpp"
#include "town/screens/CanvasFarmPlant.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "world/home/CanvasLockdownDetail.hpp"
#include "world/home/PlacedItem.hpp"

namespace Deepcall {
namespace {

using PlacedItem::Cell;
using PlacedItem::GetCell;
using Category = GameItem::Category;
using ViewMode = CanvasControl::ViewMode;

/// An item touched above this screen height is described in the lower half of the screen.
constexpr float UpperScreenY = 585;
/// How many cells the camera looks past the item, to leave room for the panel.
constexpr float PanelClearance = 3;

/// Walls are touched where their face is drawn, above their own cell.
bool isShownOn(const GameItem& item_, Cell touched_) {
    // Both are counted from the touched cell to the item's own. A wall at (10, 20) is hit through
    // (10, 19) and (10, 18), but not through (10, 20) itself.
    const auto [left, above] = std::pair(GetCell(item_).x - touched_.x, GetCell(item_).y - touched_.y);
    if (item_.pCategory != Category::Addon)
        return left == 0 && above == 0;
    switch (Master::Addon::Categories[item_.pModel]) {
    case Master::Addon::Category::Wall: return left == 0 && (above == 1 || above == 2);
    case Master::Addon::Category::WallShort: return left == 0 && above == 1;
    default:
        // The item's own cell is the far corner of its footprint: with a width of 2 at x = 10, it
        // is hit at x = 10 and x = 9.
        const Master::Addon::Size size = Master::Addon::CellSizes[item_.pModel];
        return left >= 0 && left < size.width && above >= 0 && above < size.height;
    }
}

bool selectForEditing(const GameItemList& touched_, CanvasControl& hud_) {
    if (touched_.empty()) {
        // Touching an empty cell drops the selection but stays in editing, and the touch is passed
        // on.
        if (hud_.GetViewMode() == ViewMode::EditDetail)
            hud_.SetViewMode(ViewMode::Edit, 0);
        return false;
    }
    // From the back, so that within a layer the item placed last wins.
    const auto layer = [](const GameItemPtr& item) { return Master::Addon::SettingLayers[item->pModel]; };
    hud_.SetViewMode(ViewMode::EditDetail,
                     (*std::ranges::max_element(touched_.rbegin(), touched_.rend(), {}, layer))->id);
    return true;
}

void describe(const GameItem& item_, bool in_upper_screen_) {
    DirectorMain& director = DirectorMain::Instance();
    // The half cell aims at the middle of the item's cell. For an item high on the screen the
    // camera looks 3 cells below it, which moves the item further up and clears the lower half for
    // the panel; for a low item it is the reverse.
    const Vec2 clearance{0.5f, in_upper_screen_ ? -PanelClearance : PanelClearance};
    director.CameraLookup(director.ReverseYPos(Vec2(GetCell(item_))) + clearance, DirectorMain::CameraGlideSeconds);
    if (in_upper_screen_)
        director.pCanvasLockdownDetail->ToDownPosition();
    else
        director.pCanvasLockdownDetail->ToUpPosition();
    director.pCanvasControl->SetViewMode(ViewMode::NormalDetail, item_.id);
}

void openFarm(Cell cell_) {
    if (GameData::Instance().GetAndCreateFarm(cell_.x, cell_.y)->HasPlant())
        DirectorMain::Instance().pCanvasFarmCollect->Show(cell_.x, cell_.y);
    else
        DirectorMain::Instance().pCanvasFarmPlant->Show(cell_.x, cell_.y);
}

bool inspect(const GameItemList& touched_, Vec2 screen_pos_, CanvasControl& hud_) {
    // The first item in list order that is not an addon, or is a farm, decides. Other addons are
    // passed over, so touching only those closes an open detail view like touching bare ground.
    for (const GameItemPtr& item : touched_) {
        if (item->pCategory != Category::Addon) {
            describe(*item, screen_pos_.y > UpperScreenY);
            return true;
        }
        if (PlacedItem::IsFarm(*item)) {
            openFarm(GetCell(*item));
            // Opening a farm does not count as taking the touch.
            return false;
        }
    }
    if (hud_.GetViewMode() == ViewMode::NormalDetail)
        hud_.SetViewMode(ViewMode::Normal, 0);
    return false;
}

} // namespace

bool checkAddonTouch(Vec2 screen_pos_, Vec2 world_pos_) {
    const GameData& data = GameData::Instance();
    const DirectorMain& director = DirectorMain::Instance();
    CanvasControl& hud = *director.pCanvasControl;
    const ViewMode mode = hud.GetViewMode();
    if (data.pFloor != Floors::Home || mode == ViewMode::OtherMap)
        return false;

    const Cell cell = PlacedItem::CellAt(world_pos_);
    GameItemList touched = data.GetHouseFloorContainer()->GetItems();
    // Works on a local list, so the house container keeps its items.
    std::erase_if(touched, [cell](const GameItemPtr& item) { return !isShownOn(*item, cell); });
    if (mode == ViewMode::Edit || mode == ViewMode::EditDetail)
        return selectForEditing(touched, hud);
    return inspect(touched, screen_pos_, hud);
}

} // namespace Deepcall
