/*
 * Shows the souls in the bags and passes the id of the picked one to the stored callback. The
 * select button stays off until an item is picked, which keeps OnPushedSelect from running without
 * a choice.
 */
#include "town/screens/CanvasSoulSelector.hpp"

#include "ui/items/Containers.hpp"
#include "ui/items/ItemContainer.hpp"

namespace Deepcall {

void CanvasSoulSelector::ShowWithCallback(OnSelect on_select_) {
    open();
    mOnSelect = std::move(on_select_);
    Redraw();
}

void CanvasSoulSelector::Redraw() {
    pButtonSelect->pInteractable = false;
    pContainers->pCategory = Master::Item::Category::Soul;
    pContainers->pWCategories.reset();
    pContainers->pItemContainer->pOnSelect = [this](std::int64_t) { pButtonSelect->pInteractable = true; };
    // Another bag comes up with nothing selected.
    pContainers->pSelectCallback = [this] { pButtonSelect->pInteractable = false; };
    // Runs last, so the category and both handlers are already in place.
    pContainers->Redraw();
}

void CanvasSoulSelector::OnPushedSelect() {
    Call(mOnSelect, pContainers->pItemContainer->pSelectedItemId);
    Hide();
}

} // namespace Deepcall
