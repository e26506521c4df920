/*
 * Shows another player's listings and buys from them. Refresh fetches the list, buildView keeps a
 * copy of the rows and makes one line per row, and each line finds its row again through its
 * index. A purchase first takes a hold on the gold, then sends the request; the bought goods are
 * put away only when the server's reply confirms the sale, after which the list is fetched again.
 */
#include "online/screens/CanvasSeller.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "online/api/APIBuy.hpp"
#include "ui/items/ItemDetail.hpp"
#include "ui/kit/Feedback.hpp"

namespace Deepcall {
namespace {

using namespace MarketMessage;

} // namespace

void CanvasSeller::Refresh() {
    pItemDetail->Clear();
    pList->Clear();
    // Nothing covers the list while it comes, and it is not known yet to be empty.
    SetGroupShown(*pList->pEmptyHint, false);
    // A purchase may be confirmed after the screen has closed, and its success handler calls this
    // too. Nothing is fetched then; the next Show asks again.
    if (IsShown())
        fetch<APIListOther>(
            {NoConnection, NoServer}, [this](const APIListOther& reply) { buildView(reply.d); },
            DirectorMain::Instance().pOtherMapId);
}

void CanvasSeller::buildView(const APIListOther::Data& response_data_) {
    mRedrawData = response_data_;
    noteShown();
    pList->Clear();
    for (const APIListOther::Data::Row& row : mRedrawData.rows) {
        auto& line = pList->Add<ShopItemLine>();
        // Counted after the line is added, so the first line gets 0. rowOf relies on lines and
        // rows keeping the same order.
        line.pIndex = pList->Count() - 1;
        line.pSellId = row.SaleId();
        line.ShowGoods(row);
        line.pButtonBack->pOnClick = [this, &line] { OnPushedLine(line); };
        // A listing whose purchase the server may still act on is not bought again meanwhile.
        if (!row.IsSold() && !MarketHolds::FindForSale(row.SaleId()))
            OfferButton(*line.pButtonBuy, [this, &line] { OnClickBuy(line); });
    }
}

const SaleListing& CanvasSeller::rowOf(const ShopItemLine& line_obj_) const {
    return mRedrawData.rows[static_cast<std::size_t>(line_obj_.pIndex)];
}

void CanvasSeller::OnPushedLine(const ShopItemLine& line_obj_) {
    Sounds::Play(Sound::UISelect);
    pList->Select(line_obj_);
    DescribeListing(*pItemDetail, rowOf(line_obj_));
}

void CanvasSeller::OnClickBuy(const ShopItemLine& line_obj_) {
    if (isBusy() || MarketHolds::FindForSale(line_obj_.pSellId))
        return;
    // Selects the line first, so that the goods are described even when the purchase stops for
    // lack of room.
    OnPushedLine(line_obj_);
    if (!HasRoomFor(rowOf(line_obj_)))
        return Tell(NoRoom);

    const Excuses excuses{NoServer,
                          "サーバでエラーが発生しました",
                          {{ResultCode::ListingNotFound, "商品が見つかりませんでした"},
                           {ResultCode::AlreadySold, "その商品は既に売れています"},
                           {ResultCode::NotEnoughGold, "お金が不足しています"}}};
    const auto receive = [this](const APIBuy& reply) {
        const Listing& goods = reply.d.item;
        if (goods.BuyerId() > 0)
            GameData::Instance().pUserId = goods.BuyerId();
        // The bags may have filled since the press, when they had room for all of it.
        MarketHolds::Receive(goods.Category(), goods.Model(), goods.Count());
        Refresh();
        Tell("アイテムを購入してバッグにしまった");
    };
    // Read before the hold takes the price aside, so the request carries what the purse held
    // before the purchase.
    const std::int64_t gold = GameData::Instance().pGold;
    const MarketHoldPtr hold = MarketHolds::TakeForPurchase(rowOf(line_obj_), DirectorMain::Instance().pOtherMapId);
    if (!hold)
        return closeWith("お金が不足しています");
    tradeHeld<APIBuy>(hold, excuses, receive, line_obj_.pSellId, gold);
}

} // namespace Deepcall
