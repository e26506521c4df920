/*
 * Shows and sells the stock kept in the current floor's record. The stock is three parallel
 * columns, for kind, price and currency, which wareAt joins into one Ware and removeWare shortens
 * together. A tap on a line stores its index, and OnPushedMake buys the ware at that index. The
 * index is compared with the present stock before it is used, since the record can change under
 * the open screen.
 */
#include "town/screens/CanvasDragonShop.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "town/Bags.hpp"
#include "town/screens/GoodsLine.hpp"
#include "town/screens/Price.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/items/ItemDetail.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/ListView.hpp"
#include "world/map/MapInfo.hpp"

namespace Deepcall {
namespace {

struct Ware {
    Master::Resource::Type type;
    std::int64_t price;
    bool forGems;
};

// The index must be below wareCount, as at throws past the end. A price type of 0 means gold, and
// any other value gems.
Ware wareAt(std::size_t index_) {
    const MapInfoPtr stock = GameData::Instance().GetCurrentMapInfo();
    return {Master::Resource::Type{stock->pDragonShopResModels.at(index_)}, stock->pDragonShopPrice.at(index_),
            stock->pDragonShopPriceType.at(index_) != 0};
}

// Returns the saved counter itself, so that a purchase can be paid by subtracting from it.
std::int64_t& purseFor(const Ware& ware_) {
    return ware_.forGems ? GameData::Instance().pGems : GameData::Instance().pGold;
}

// The same index leaves all three columns, or the wares after it would take on each other's prices
// and currencies.
void removeWare(std::size_t index_) {
    const auto removeFrom = [index_](auto& column) {
        column.erase(column.begin() + static_cast<std::ptrdiff_t>(index_));
    };
    const MapInfoPtr stock = GameData::Instance().GetCurrentMapInfo();
    removeFrom(stock->pDragonShopResModels);
    removeFrom(stock->pDragonShopPriceType);
    removeFrom(stock->pDragonShopPrice);
}

std::size_t wareCount() {
    return GameData::Instance().GetCurrentMapInfo()->pDragonShopResModels.size();
}

} // namespace

void CanvasDragonShop::Show() {
    open();
    Refresh();
    Sounds::Play(Sound::UIDone);
}

void CanvasDragonShop::Refresh() {
    // The selection goes with the old lines, so nothing can be bought until a line is tapped
    // again.
    pSelectedIndex.reset();
    pButtonBuy->pInteractable = false;
    pItemDetail->Clear();
    pList->Clear();
    for (std::size_t index = 0; index < wareCount(); ++index) {
        const Ware ware = wareAt(index);
        auto& line = pList->Add<GoodsLine>();
        line.SetKind(ware.type);
        ShowPrice(*line.pTextPrice, ware.price, purseFor(ware), ware.forGems ? Theme::Gems : Theme::Heading);
        SetShown(line.pImageGold, !ware.forGems);
        SetShown(line.pImageGem, ware.forGems);
        // The index is the ware's place in the stock at this redraw, and the handler refers to its
        // own line, so both hold only as long as the line does.
        line.pButtonBack->pOnClick = [this, &line, index] { OnPushedLine(line, index); };
    }
}

void CanvasDragonShop::OnPushedLine(const GoodsLine& line_, std::size_t index_) {
    // The party has been defeated and taken home under the open screen.
    if (index_ >= wareCount())
        return Hide();
    Sounds::Play(Sound::UISelect);
    pList->Select(line_);
    pSelectedIndex = index_;
    dispDetail(index_);
}

void CanvasDragonShop::OnPushedMake() {
    // Room in the bags is checked before any money is taken, and only for a selection that is
    // still valid.
    if (!pSelectedIndex || *pSelectedIndex >= wareCount() || !Bags::CheckRoom())
        return;
    const Ware ware = wareAt(*pSelectedIndex);
    std::int64_t& purse = purseFor(ware);
    if (purse < ware.price) {
        if (!ware.forGems)
            Tell("お金が不足しています");
        return;
    }
    purse -= ware.price;
    Bags::PutOne(ware.type);
    Sounds::Play(Sound::UIDone);
    Feed("アイテムを購入してバッグに入れました");
    DirectorMain::Instance().pCanvasControl->ForceRedrawGold();
    // Taken out of the stock before the save, so that the payment and the smaller stock are saved
    // together.
    removeWare(*pSelectedIndex);
    GameData::Instance().Save();
    Hide();
}

void CanvasDragonShop::dispDetail(std::size_t index_) {
    const Ware ware = wareAt(index_);
    pItemDetail->BuildItem(SampleOf(ware.type));
    pButtonBuy->pInteractable = ware.forGems || GameData::Instance().pGold >= ware.price;
}

} // namespace Deepcall
