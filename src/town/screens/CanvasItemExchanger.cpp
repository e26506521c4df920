/*
 * Moves items between one chest and one bag, by whole stacks or single units. Show fixes the
 * chest, the list of bags supplies the other side, and picking an item on either side enables the
 * buttons that send it across. Every move passes through fits and then redraws both sides.
 */
#include "town/screens/CanvasItemExchanger.hpp"

#include "core/state/GameData.hpp"
#include "ui/items/ContainerList.hpp"
#include "ui/items/ItemContainerSimple.hpp"
#include "ui/kit/Feedback.hpp"

namespace Deepcall {
namespace {

constexpr int NoSelection = -1;

} // namespace

void CanvasItemExchanger::Show(std::int64_t container_id_) {
    open();
    mFromContainerId = container_id_;
    // Clear resets the chosen bag to 0, which makes the Redraw that follows offer the list of
    // bags.
    Clear();
    Redraw();
    Sounds::Play(Sound::UIDone);
}

void CanvasItemExchanger::Clear() {
    enableButtons(false, false);
    mSelectedToContainerId = 0;
    mSelectedItemId = 0;
    pContainerFrom->Clear();
    pContainerList->Clear();
    pContainerTo->Clear();
}

void CanvasItemExchanger::Redraw() {
    if (!GameData::Instance().GetContainer(mFromContainerId))
        return;
    pContainerFrom->SetSelectCallback([this](std::int64_t item_id) { selectedItemFrom(item_id); });
    pContainerTo->SetSelectCallback([this](std::int64_t item_id) { selectedItemTo(item_id); });
    redrawFrom(NoSelection);
    // With a bag already chosen, a redraw keeps it and refreshes its contents instead of asking
    // again.
    if (mSelectedToContainerId != 0)
        return redrawTo(NoSelection);
    pContainerList->Redraw("バッグ", [this](std::int64_t bag_id) {
        if (!GameData::Instance().GetContainer(bag_id))
            return;
        mSelectedToContainerId = bag_id;
        redrawTo(NoSelection);
    });
}

void CanvasItemExchanger::redrawFrom(int index_) {
    pContainerFrom->Redraw(mFromContainerId, GameItem::Category::None, false, {}, index_);
}

void CanvasItemExchanger::redrawTo(int index_) {
    pContainerTo->Redraw(mSelectedToContainerId, GameItem::Category::None, false, {}, index_);
}

// An item in the chest can go down only, so the up buttons go off. The cursor in the bag is hidden
// because both sides share one selected item.
void CanvasItemExchanger::selectedItemFrom(std::int64_t item_id_) {
    select(item_id_);
    enableButtons(false, fits(Way::Down, Amount::Stack));
    pContainerTo->HideSelectCursor();
}

void CanvasItemExchanger::selectedItemTo(std::int64_t item_id_) {
    select(item_id_);
    enableButtons(fits(Way::Up, Amount::Stack), false);
    pContainerFrom->HideSelectCursor();
}

void CanvasItemExchanger::select(std::int64_t item_id_) {
    // std::exchange returns the former id, so picking the same item again makes no sound.
    if (std::exchange(mSelectedItemId, item_id_) != item_id_)
        Sounds::Play(Sound::UISelect);
}

// The single-unit button shares its state with the stack button of the same direction; both
// callers pass the result for the whole stack.
void CanvasItemExchanger::enableButtons(bool up_, bool down_) {
    pButtonUp->pInteractable = pButtonUpOne->pInteractable = up_;
    pButtonDown->pInteractable = pButtonDownOne->pInteractable = down_;
}

GameContainerPtr CanvasItemExchanger::targetOf(Way way_) const {
    return GameData::Instance().GetContainer(way_ == Way::Up ? mFromContainerId : mSelectedToContainerId);
}

bool CanvasItemExchanger::fits(Way way_, Amount amount_) const {
    const GameData& data = GameData::Instance();
    const GameItemPtr item = data.GetItem(mSelectedItemId);
    // An id that no longer leads to an item gives false, which also keeps move from using a null
    // item.
    return item && data.CheckContainerStorage(item->pCategory, item->pModel, amount_ == Amount::One ? 1 : item->pStack,
                                              targetOf(way_));
}

void CanvasItemExchanger::move(Way way_, Amount amount_) {
    if (!fits(way_, amount_))
        return;
    GameData& data = GameData::Instance();
    const GameItemPtr item = data.GetItem(mSelectedItemId);
    // Read before the move from the side the item leaves, since the redraws below replace the
    // selection.
    const int index = (way_ == Way::Up ? pContainerTo : pContainerFrom)->pSelectedIndex;
    if (!(amount_ == Amount::One ? data.MoveItemOne(item, targetOf(way_)) : data.MoveItem(item, targetOf(way_))))
        return;
    Sounds::Play(Sound::UIDone);
    // The source keeps its selected place, so that the same button goes on with the next item.
    redrawFrom(way_ == Way::Down ? index : NoSelection);
    // Moving down from place 2 redraws the chest with 2 and the bag with NoSelection; moving up
    // does the reverse.
    redrawTo(way_ == Way::Up ? index : NoSelection);
}

} // namespace Deepcall
