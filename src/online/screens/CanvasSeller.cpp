#include "online/screens/CanvasSeller.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "online/api/APIBuy.hpp"
#include "ui/items/ItemDetail.hpp"
#include "ui/kit/Feedback.hpp"

namespace Deepcall {
namespace {

using namespace MarketMessage;

void putIntoBags(const Listing& goods_) {
    const GameData& data = GameData::Instance();
    switch (goods_.Category()) {
    case Master::Item::Category::Soul:
        if (const GameContainerPtr bag = data.FindNotFullBag())
            GameItem::CreateWithSoul(goods_.Model(), bag);
        break;
    case Master::Item::Category::Resource:
        GameItem::CreateWithResource(goods_.Model(), goods_.Count(), data.GetBagContainers());
        break;
    case Master::Item::Category::Addon:
        GameItem::CreateWithAddon(goods_.Model(), goods_.Count(), data.GetBagContainers());
        break;
    default: break;
    }
}

} // namespace

void CanvasSeller::Refresh() {
    pItemDetail->Clear();
    showConnecting(true);
    if (IsShown())
        fetch<APIListOther>(
            {NoConnection, NoServer}, [this](const APIListOther& reply) { buildView(reply.d); },
            DirectorMain::Instance().pOtherMapId);
}

void CanvasSeller::buildView(const APIListOther::Data& response_data_) {
    mRedrawData = response_data_;
    showConnecting(false);
    for (const APIListOther::Data::Row& row : mRedrawData.rows) {
        auto& line = pList->Add<ShopItemLine>();
        line.pIndex = pList->Count() - 1;
        line.pSellId = row.SaleId();
        line.ShowGoods(row);
        line.pButtonBack->pOnClick = [this, &line] { OnPushedLine(line); };
        if (!row.IsSold())
            OfferButton(*line.pButtonBuy, [this, &line] { OnClickBuy(line); });
    }
}

const Listing& CanvasSeller::rowOf(const ShopItemLine& line_obj_) const {
    return mRedrawData.rows[static_cast<std::size_t>(line_obj_.pIndex)];
}

void CanvasSeller::OnPushedLine(const ShopItemLine& line_obj_) {
    Sounds::Play(Sound::UISelect);
    pList->Select(line_obj_);
    DescribeListing(*pItemDetail, rowOf(line_obj_));
}

void CanvasSeller::OnClickBuy(const ShopItemLine& line_obj_) {
    if (isBusy())
        return;
    OnPushedLine(line_obj_);
    if (!HasRoomFor(rowOf(line_obj_)))
        return Tell(NoRoom);

    const Excuses excuses{NoServer,
                          "サーバでエラーが発生しました",
                          {{ResultCode::ListingNotFound, "商品が見つかりませんでした"},
                           {ResultCode::AlreadySold, "その商品は既に売れています"},
                           {ResultCode::NotEnoughGold, "お金が不足しています"}}};
    const auto receive = [this](const APIBuy& reply) {
        pay(GameData::Instance().pGold, reply.d.item.Total());
        putIntoBags(reply.d.item);
        Refresh();
        Tell("アイテムを購入してバッグにしまった");
    };
    trade<APIBuy>(excuses, receive, line_obj_.pSellId, GameData::Instance().pGold);
}

} // namespace Deepcall
