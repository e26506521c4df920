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
    const auto isLocked = [this] {
        const GameItemPtr item = GetSelectedItem();
        return item && item->pLock;
    };
    while (isLocked() && pSelectedController->pNext)
        SelectNextItem();
}

void ItemContainer::RedrawStackNum() {
    if (!pSelectedController)
        return;
    const GameItemPtr item = GetSelectedItem();
    const bool counted = item && GameItem::IsStackable(item->pCategory, item->pModel);
    pSelectedController->SetStack(counted, counted ? item->pStack : 0);
}

void ItemContainer::DisableSelectedItem() {
    if (!pSelectedController)
        return;
    AssetButton& cell = *pSelectedController;
    cell.SetImageColor(Theme::Dimmed);
    cell.SetCallback({}, {});
    if (cell.pPrev)
        cell.pPrev->pNext = cell.pNext;
    if (cell.pNext)
        cell.pNext->pPrev = cell.pPrev;

    if (cell.pNext || cell.pPrev)
        return selectQuietly(cell.pNext ? cell.pNext : cell.pPrev);
    HideSelectCursor();
    clearActions();
}

GameItemPtr ItemContainer::GetSelectedItem() const {
    return GameData::Instance().GetItem(pSelectedItemId);
}

void ItemContainer::bind(AssetButton& controller_, int) {
    controller_.SetCallback([this, &controller_] { SelectAsset(controller_, controller_.GetLongData(), true); });
}

void ItemContainer::selectQuietly(AssetButton* controller_) {
    if (controller_)
        SelectAsset(*controller_, controller_->GetLongData(), false);
}

void ItemContainer::describeSelection() {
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
    SetInteractable(pButtonUse, resource && Master::Resource::Usables[item_.pModel]);
    SetShown(pButtonEquip, item_.IsEquipment());
    SetInteractable(pButtonEquip, true);
    SetInteractable(pButtonTrash, true);
}

} // namespace Deepcall
