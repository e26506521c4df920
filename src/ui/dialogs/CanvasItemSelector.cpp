/*
 * Shows the bags in one of three modes and takes the chosen item to the caller's callback. Each
 * ShowFor method stores its callback, then show sets mode, caption and category and opens the
 * screen; OnDone branches on that mode. A listing passes through the price dialog. A sale may pass
 * through the quantity dialog and a warning before sell runs the callback. The answers arrive
 * later, so these steps carry the item's id instead of a reference.
 */
#include "ui/dialogs/CanvasItemSelector.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "online/screens/CanvasSettingPrice.hpp"
#include "ui/dialogs/CanvasSettingNum.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/kit/Feedback.hpp"

namespace Deepcall {
namespace {

using Category = Master::Item::Category;

constexpr std::int64_t HighestListingPrice = 999999;

} // namespace

void CanvasItemSelector::ShowForShop(OnSelectToShop callback_) {
    mOnSelectToShop = std::move(callback_);
    show(LogicType::SellToShop, "選択", Category::Resource);
}

void CanvasItemSelector::ShowForBuyer(OnSelectToBuyer callback_) {
    mOnSelectToBuyer = std::move(callback_);
    show(LogicType::SellToBuyer, "売却", Category::None);
}

void CanvasItemSelector::ShowForSoul(OnSelectToSoul callback_) {
    mOnSelectToSoul = std::move(callback_);
    show(LogicType::SelectSoul, "魂セット", Category::Soul);
}

void CanvasItemSelector::OnDone() {
    Sounds::Play(Sound::UIDone);
    const GameItemPtr item = selectedItem();
    if (!item)
        return;
    switch (pLogicType) {
    case LogicType::SellToShop: return askListing(*item);
    case LogicType::SellToBuyer: return askQuantity(*item);
    // The callback is copied first, so it stays alive even if it sets a new one while it runs. A
    // refused soul leaves the selector open for another choice.
    case LogicType::SelectSoul:
        if (const OnSelectToSoul accept = mOnSelectToSoul; accept && accept(item->id))
            Hide();
    }
}

void CanvasItemSelector::show(LogicType type_, std::string caption_, Category category_) {
    pLogicType = type_;
    pTextDoneButton->pText = std::move(caption_);
    pContainers->pCategory = category_;
    pContainers->Redraw();
    open();
}

GameItemPtr CanvasItemSelector::selectedItem() const {
    return pContainers->pItemContainer->GetSelectedItem();
}

GameItemPtr CanvasItemSelector::sellableItem(std::int64_t item_id_) const {
    GameItemPtr item = pContainers->pItemContainer->GetItem(item_id_);
    if (!item || !item->pLock)
        return item;
    Tell("ロックしているアイテムは売れません");
    return nullptr;
}

void CanvasItemSelector::askListing(const GameItem& item_) {
    const bool resource = item_.pCategory == Category::Resource;
    // A resource is listed up to one lot: a stack of 50 with a lot of 20 offers at most 20, a
    // stack of 8 all 8. Anything else goes singly, and the lot table is not read for it, as its
    // model is no resource index.
    const std::int64_t most = resource ? std::min(item_.pStack, Master::Resource::Lot[item_.pModel]) : 1;
    const auto list = [this, id = item_.id](std::int64_t price, std::int64_t num) {
        CallOnce(mOnSelectToShop, id, price, num);
        Hide();
    };
    DirectorMain::Instance().pCanvasSettingPrice->Show(HighestListingPrice, most, list);
}

void CanvasItemSelector::askQuantity(const GameItem& item_) {
    // Only resources are sold by number; other items skip the dialog and go on as one unit.
    if (item_.pCategory != Category::Resource)
        return confirmSale(item_.id, 1);
    DirectorMain::Instance().pCanvasSettingNum->Show(item_.GetUnitPrice(), item_.pStack,
                                                     [this, id = item_.id](std::int64_t num) { confirmSale(id, num); });
}

void CanvasItemSelector::confirmSale(std::int64_t item_id_, std::int64_t num_) {
    // With no buyer callback the item is not even looked up, so no notice about a lock appears
    // either.
    const GameItemPtr item = mOnSelectToBuyer ? sellableItem(item_id_) : nullptr;
    if (!item)
        return;
    if (item->Is(Category::Resource, Master::Resource::Type::ThinLeather))
        Ask("それは入手が非常に困難なアイテムです。本当に売却しますか？",
            [this, item_id_, num_] { sell(item_id_, num_); });
    else
        sell(item_id_, num_);
}

void CanvasItemSelector::sell(std::int64_t item_id_, std::int64_t num_) {
    // Looked up a second time because the warning is answered later, and the item may have been
    // locked or have left the bag meanwhile.
    const GameItemPtr item = sellableItem(item_id_);
    // The callback is kept, not used up, so the player can sell one item after another without
    // reopening the screen. The null test comes first and guards the access to the id.
    if (const OnSelectToBuyer buy = mOnSelectToBuyer; !item || !buy(item->id, num_))
        return;

    ItemContainer& grid = *pContainers->pItemContainer;
    grid.RedrawStackNum(item_id_);
    // After a partial sale the item is still there and the new number is enough. Once it is gone,
    // its cell is disabled and the selection moved on.
    if (!grid.GetItem(item_id_)) {
        grid.DisableItem(item_id_);
        grid.SkipLockedItems();
    }
    DirectorMain::Instance().pCanvasControl->ForceRedrawGold();
}

} // namespace Deepcall
