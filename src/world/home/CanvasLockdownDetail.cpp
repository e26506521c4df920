/*
 * Drives the panel for one placed item, of which it keeps only the id. `Show` stores the id and
 * builds the details, while `Update` and the remove button look the item up again on each call.
 */
#include "world/home/CanvasLockdownDetail.hpp"

#include "core/services/Sounds.hpp"
#include "core/state/GameData.hpp"
#include "ui/items/ItemDetail.hpp"
#include "world/home/CellCursor.hpp"
#include "world/home/PlacedItem.hpp"

namespace Deepcall {
namespace {

constexpr Vec2 UpPosition{0, 250};
constexpr Vec2 DownPosition{0, -40};

} // namespace

void CanvasLockdownDetail::Show(std::int64_t item_id_) {
    mItemId = item_id_;
    pCursor->Hide();
    pDetailPanel->GetInChildren<ItemDetail>()->Build(item_id_);
    Object().SetActive(true);
}

void CanvasLockdownDetail::Hide(bool with_sound_) {
    pCursor->Hide();
    Object().SetActive(false);
    if (with_sound_)
        Sounds::Play(Master::Sound::Type::UIClose);
}

void CanvasLockdownDetail::ToUpPosition() {
    pDetailPanel->SetLocalPosition(UpPosition);
}

void CanvasLockdownDetail::ToDownPosition() {
    pDetailPanel->SetLocalPosition(DownPosition);
}

void CanvasLockdownDetail::OnClickRemove() {
    // The close sound is left to the case where `TakeBack` returns false; after a success the
    // panel closes silently.
    if (const GameItemPtr item = GameData::Instance().GetItem(mItemId))
        Hide(!PlacedItem::TakeBack(item));
}

void CanvasLockdownDetail::Update() {
    const GameData& data = GameData::Instance();
    const GameItemPtr item = data.GetItem(mItemId);
    // `Show` leaves the cursor hidden; it appears here, and only for an item that lies in the
    // house-floor container.
    if (!item)
        pCursor->Hide();
    else if (item->pContainerId == data.GetHouseFloorContainer()->id)
        pCursor->ShowAt(PlacedItem::GetCell(*item));
}

} // namespace Deepcall
