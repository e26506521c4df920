/*
 * Shows one placed item while the map is in edit mode and takes it back on request. Closing and a
 * successful collect both switch the canvas control to the edit view and do not hide this panel
 * themselves. A collect that fails leaves the panel as it is.
 */
#include "world/home/CanvasModeEditDetail.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/GameData.hpp"
#include "engine/ui/Text.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/widgets/AssetButton.hpp"
#include "world/home/CellCursor.hpp"
#include "world/home/PlacedItem.hpp"

namespace Deepcall {
namespace {

void returnToStrip() {
    DirectorMain::Instance().pCanvasControl->SetViewMode(CanvasControl::ViewMode::Edit);
}

} // namespace

void CanvasModeEditDetail::Show(std::int64_t item_id_) {
    mItemId = item_id_;
    Object().SetActive(true);
    refresh();
}

void CanvasModeEditDetail::Hide() {
    pImageCursor->Hide();
    Object().SetActive(false);
}

void CanvasModeEditDetail::OnClickClose() {
    Sounds::Play(Master::Sound::Type::UIClose);
    returnToStrip();
}

void CanvasModeEditDetail::OnClickCollect() {
    GameData& data = GameData::Instance();
    const GameItemPtr item = data.GetItem(mItemId);
    if (!item)
        return;
    // Read before `TakeBack`, because the farm record below is found by the cell the item had
    // while it was placed.
    const PlacedItem::Cell cell = PlacedItem::GetCell(*item);
    if (!PlacedItem::TakeBack(item))
        return;
    if (PlacedItem::IsFarm(*item))
        data.RemoveFarm(cell.x, cell.y);
    returnToStrip();
}

void CanvasModeEditDetail::refresh() {
    const GameItemPtr item = GameData::Instance().GetItem(mItemId);
    if (!item)
        return;
    // Hiding first makes the cursor pop in anew when the panel passes from one item to the next;
    // `ShowAt` alone would just move it.
    pImageCursor->Hide();
    pImageCursor->ShowAt(PlacedItem::GetCell(*item));
    pTextName->pText = item->GetName(true);
    pAssetButton->SetItem(*item);
}

} // namespace Deepcall
