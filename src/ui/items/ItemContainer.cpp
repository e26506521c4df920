/*
 * Adds a detail pane and action buttons to the item grid, and keeps them in step with the selected
 * cell. A tap, the next and previous steps and the fallback after a cell is disabled all end in
 * `SelectAsset`, which describes the item, reports its id and sets up the buttons. The cells that
 * can be chosen form a chain through `pPrev` and `pNext`; `DisableItem` takes a cell out of it but
 * leaves it in the grid, so positions do not shift.
 */
#include "ui/items/ItemContainer.hpp"

#include "core/state/GameData.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/Theme.hpp"

namespace Deepcall {

void ItemContainer::Clear() {
    ItemGrid::Clear();
    clearActions();
}

void ItemContainer::Redraw(std::int64_t container_id_, Category category_, bool usable_only_,
                           WeaponFilter weapon_filter_) {
    rebuild({container_id_, category_, usable_only_, weapon_filter_});
}

void ItemContainer::SelectAsset(AssetButton& controller_, std::int64_t id_, bool sound_) {
    select(controller_, id_);
    if (sound_)
        Sounds::Play(Sound::UISelect);
    describeSelection();
    Call(pOnSelect, id_);
    if (const GameItemPtr item = GameData::Instance().GetItem(id_))
        showActionsFor(*item);
}

void ItemContainer::SelectNextItem() {
    if (pSelectedController)
        selectQuietly(pSelectedController->pNext);
}

void ItemContainer::SelectPrevItem() {
    if (pSelectedController)
        selectQuietly(pSelectedController->pPrev);
}

void ItemContainer::SkipLockedItems() {
    // False as well when the item has left the container, which ends the loop below. When it is
    // true a cell is selected, because the id and the cell are set and reset together.
    const auto isLocked = [this] {
        const GameItemPtr item = GetSelectedItem();
        return item && item->pLock;
    };
    // If the rest of the chain is locked, this stops on its last cell, which then stays selected
    // although locked.
    while (isLocked() && pSelectedController->pNext)
        SelectNextItem();
}

void ItemContainer::RedrawStackNum(std::int64_t item_id_) {
    AssetButton* cell = cellOf(item_id_);
    if (!cell)
        return;
    const GameItemPtr item = GetItem(item_id_);
    // An item that is gone or has left this container is treated as uncounted, so a stale number
    // does not stay on the cell.
    const bool counted = item && GameItem::IsStackable(item->pCategory, item->pModel);
    cell->SetStack(counted, counted ? item->pStack : 0);
}

void ItemContainer::DisableItem(std::int64_t item_id_) {
    AssetButton* found = cellOf(item_id_);
    if (!found)
        return;
    AssetButton& cell = *found;
    cell.SetImageColor(Theme::Dimmed);
    cell.SetCallback({}, {});
    // Unlinked for good, so that a second call leaves its neighbours' links alone.
    AssetButton* const prev = std::exchange(cell.pPrev, nullptr);
    // Both links are taken before the neighbours are joined. With cells A, B and C, disabling B
    // leaves A and C pointing at each other; if B was selected, C is selected next. Disabling C
    // after that falls back to A.
    AssetButton* const next = std::exchange(cell.pNext, nullptr);
    if (prev)
        prev->pNext = next;
    if (next)
        next->pPrev = prev;

    if (&cell != pSelectedController)
        return;
    if (next || prev)
        return selectQuietly(next ? next : prev);
    // That was the last cell in the chain, so nothing is left to select: the pane is emptied and
    // the buttons are blocked.
    HideSelectCursor();
    clearActions();
}

GameItemPtr ItemContainer::GetItem(std::int64_t item_id_) const {
    GameItemPtr item = GameData::Instance().GetItem(item_id_);
    return item && item->pContainerId == mParam.containerId ? item : nullptr;
}

void ItemContainer::bind(AssetButton& controller_, int) {
    controller_.SetCallback([this, &controller_] { SelectAsset(controller_, controller_.GetLongData(), true); });
}

void ItemContainer::selectQuietly(AssetButton* controller_) {
    if (controller_)
        SelectAsset(*controller_, controller_->GetLongData(), false);
}

AssetButton* ItemContainer::cellOf(std::int64_t item_id_) const {
    // Zero means no selection, so the `Selected` variants do nothing when no item is chosen.
    if (item_id_ == 0)
        return nullptr;
    if (pSelectedController && pSelectedItemId == item_id_)
        return pSelectedController;
    for (AssetButton* cell : pList->Entries<AssetButton>())
        if (cell->GetLongData() == item_id_)
            return cell;
    return nullptr;
}

void ItemContainer::describeSelection() {
    // The lambda keeps the cell that is selected now, so a later lock change marks the cell being
    // described and not whichever is selected by then.
    pItemDetail->Build(pSelectedItemId, true, [cell = pSelectedController](bool locked) {
        if (cell)
            cell->SetLock(locked);
    });
}

void ItemContainer::clearActions() {
    pItemDetail->Clear();
    for (Button* button : {pButtonUse, pButtonEquip, pButtonTrash})
        SetInteractable(button, false);
}

void ItemContainer::showActionsFor(const GameItem& item_) {
    const bool resource = item_.pCategory == Category::Resource;
    SetShown(pButtonUse, resource);
    // The category is tested first because `pModel` is an index into this table only for
    // resources.
    SetInteractable(pButtonUse, resource && Master::Resource::Usables[item_.pModel]);
    SetShown(pButtonEquip, item_.IsEquipment());
    SetInteractable(pButtonEquip, true);
    SetInteractable(pButtonTrash, true);
}

} // namespace Deepcall
