/*
 * Runs the player's own stall, from fetching its slots to listing goods, collecting them and
 * buying another slot. Refresh leads through getSellItemList to buildView, which keeps the reply
 * and draws a line for each slot, filled or free. The trades share one pattern: check that the
 * screen is not busy, take a hold, then send the request through tradeHeld, whose success handler
 * brings the stall up to date. Lines are tied to their data by slot number, so every handler looks
 * its row up again with findRow.
 */
#include "online/screens/CanvasShopkeeper.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "core/state/SaveBounds.hpp"
#include "creatures/heroes/Hero.hpp"
#include "engine/scene/Time.hpp"
#include "online/ListingFee.hpp"
#include "online/api/APIAddBoxnum.hpp"
#include "online/api/APICorrect.hpp"
#include "online/api/APISell.hpp"
#include "ui/dialogs/CanvasAvatarSelector.hpp"
#include "ui/dialogs/CanvasItemSelector.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/items/ItemDetail.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/Roster.hpp"

namespace Deepcall {
namespace {

using namespace MarketMessage;
using Category = Master::Item::Category;

constexpr float GapAboveOffer = 10;
constexpr float GapBelowOffer = 20;

/// In gems.
constexpr std::int64_t slotPrice(int slots_) {
    // With 3 slots the next one costs 100, with 4 it costs 200; the result is above 0 only from 3
    // slots on.
    return 100 * slots_ - 200;
}

// Shared by listing and collecting. An expired token ends these trades with a message, whereas
// fetchWithAccount renews it and sends the list request again.
Excuses goodsExcuses() {
    return {NoServer, NoConnection, {{ResultCode::NeedsUpdate, NeedsUpdate}, {ResultCode::TokenExpired, NoServer}}};
}

} // namespace

void CanvasShopkeeper::Refresh() {
    const Hero* owner = Roster::Find(GameData::FirstHeroId);
    pTextTitle->pText = (owner ? owner->pStatus->pName : "") + "のお店";
    pImageAvatar->pSprite = Master::Avatar::LoadSprite(GameData::Instance().pCurrentAvatar);
    pItemDetail->Clear();
    DirectorMain::Instance().pCanvasControl->ForceRedrawGold();
    DirectorMain::Instance().pCanvasControl->ForceRedrawGems();
    showConnecting(true);
    getSellItemList();
}

void CanvasShopkeeper::getSellItemList() {
    // A trade can succeed after the stall has been closed, and its handler still ends up here.
    // Nothing is fetched for a hidden stall, since Show refreshes it anyway.
    if (IsShown())
        fetchWithAccount<APIList>({NoServer, NoServer}, [this](const APIList& reply) { buildView(reply.d); });
}

void CanvasShopkeeper::buildView(const APIList::Data& response_data_) {
    mRedrawData = response_data_;
    // The advert seconds in the reply count from its arrival, so the elapsed time must restart
    // together with the stored rows.
    mPastTimeFromGet = 0;
    noteShown();
    // Also empties the list, so it has to come before the lines are added.
    showConnecting(false);
    const int slots = mRedrawData.SlotCount();
    for (int slot = 0; slot < slots; ++slot)
        addSlotLine(slot);
    if (slots < APIList::Data::MaxBoxnum)
        addSlotOffer(slots);
}

void CanvasShopkeeper::addSlotOffer(int slots_) {
    auto& offer = pList->Add<ShopSlotBuyLine>(pShoptSlotBuyLinePrefab);
    offer.pTextPrice->pText = std::to_string(slotPrice(slots_));
    offer.pButtonBack->pOnClick = [this, slots_] { OnClickAddBox(slots_); };
    RectOf(offer).SetAnchoredPosition(pList->PositionOf(slots_) - Vec2{0, GapAboveOffer});
    pList->Lengthen(GapAboveOffer + GapBelowOffer);
}

void CanvasShopkeeper::addSlotLine(int slot_) {
    auto& line = pList->Add<ShopItemLine>();
    // Here the index is the slot number, not a place in the reply's rows, which hold no entry for
    // a free slot.
    line.pIndex = slot_;
    line.pButtonBack->pOnClick = [this, &line] { OnPushedLine(line); };
    // A slot whose listing or collect the server may still act on takes no other.
    const bool isWaiting = MarketHolds::FindForSlot(slot_) != nullptr;
    if (const auto* row = findRow(slot_)) {
        line.ShowGoods(*row);
        SetShown(line.pImageAd, row->AdvertSeconds() > 0);
        if (!isWaiting)
            OfferButton(*line.pButtonCorrect, [this, &line] { OnClickCorrect(line); });
    } else {
        line.pAssetButton->SetSprite(nullptr);
        line.pTextName->pText = "(出品可能)";
        line.pTextPrice->pText = "--------";
        if (!isWaiting)
            OfferButton(*line.pButtonSell, [this, &line] { OnClickSell(line); });
    }
}

// The pointer leads into mRedrawData and is good only until buildView replaces the rows. Code that
// waits for a reply must copy the row.
const APIList::Data::Row* CanvasShopkeeper::findRow(int slot_) const {
    const auto found = std::ranges::find(mRedrawData.rows, slot_, &APIList::Data::Row::Slot);
    return found == mRedrawData.rows.end() ? nullptr : &*found;
}

float CanvasShopkeeper::advertLeft(const APIList::Data::Row& row_) const {
    // Whole seconds, cut toward zero: 90 seconds less 12.4 gives 77, and a remainder of 0.6
    // already counts as 0.
    return std::trunc(static_cast<float>(row_.AdvertSeconds()) - mPastTimeFromGet);
}

void CanvasShopkeeper::Update() {
    // This may refresh the stall and empty the list, in which case the loop below finds no slot
    // lines.
    MarketScreen::Update();
    mPastTimeFromGet += Time::Delta();
    // Marks are only hidden here; one comes back when buildView draws the line again.
    for (const ShopItemLine* line : pList->Entries<ShopItemLine>())
        if (const auto* row = findRow(line->pIndex); row && advertLeft(*row) <= 0)
            SetShown(line->pImageAd, false);
}

void CanvasShopkeeper::OnPushedLine(const ShopItemLine& line_obj_) {
    Sounds::Play(Sound::UISelect);
    pList->Select(line_obj_);
    const auto* row = findRow(line_obj_.pIndex);
    // A free slot can be selected too, but has no goods to describe.
    if (!row)
        return pItemDetail->Clear();
    DescribeListing(*pItemDetail, *row);
    if (advertLeft(*row) > 0)
        pItemDetail->SetAd(advertLeft(*row));
}

void CanvasShopkeeper::OnClickSell(const ShopItemLine& line_obj_) {
    if (isBusy())
        return;
    OnPushedLine(line_obj_);
    // Binds the slot number rather than the line, because a refresh can clear the lines while the
    // selector is open.
    DirectorMain::Instance().pCanvasItemSelector->ShowForShop(
        std::bind_front(&CanvasShopkeeper::list, this, line_obj_.pIndex));
}

void CanvasShopkeeper::list(int slot_, std::int64_t item_id_, std::int64_t price_, std::int64_t num_) {
    const GameItemPtr item = GameData::Instance().GetItem(item_id_);
    // The stall may have been fetched anew while the price was chosen, and the slot filled.
    if (!item || isBusy() || slot_ >= mRedrawData.SlotCount() || findRow(slot_) || MarketHolds::FindForSlot(slot_))
        return;
    if (item->pLock)
        return Tell("ロックしているアイテムは売れません");
    if (item->Is(Category::Resource, Master::Resource::Type::EverTranstone))
        return Tell("このアイテムは出品できません");
    const std::int64_t fee = ListingFee(price_, num_);
    // The fee is worked out again from the chosen price and count and checked against the gold at
    // this moment.
    if (GameData::Instance().pGold < fee)
        return closeWith("手数料が不足しています");

    const MarketHoldPtr hold = MarketHolds::TakeForListing(slot_, item, price_, num_, fee);
    if (!hold)
        return;
    // The reply to a listing carries the whole stall, so it is drawn directly without another
    // fetch. Category and model are read from the hold that took the goods.
    tradeHeld<APISell>(
        hold, goodsExcuses(), [this](const APISell& reply) { buildView(reply.d); }, slot_,
        static_cast<std::int64_t>(hold->pCategory), std::int64_t{hold->pModel}, price_, num_);
}

void CanvasShopkeeper::OnClickCorrect(const ShopItemLine& line_obj_) {
    const auto* row = findRow(line_obj_.pIndex);
    if (!row || isBusy())
        return;
    OnPushedLine(line_obj_);
    // Sold goods bring gold and need no room; unsold ones come back to the bags, which must be
    // able to take them all.
    if (!row->IsSold() && !HasRoomFor(*row))
        return Tell(NoRoom);
    if (MarketHolds::FindForSlot(row->Slot()))
        return;
    const MarketHoldPtr hold = MarketHolds::TakeForCollect(*row);
    // The row is bound by copy, since the stored rows may be replaced before the reply arrives.
    tradeHeld<APICorrect>(hold, goodsExcuses(), std::bind_front(&CanvasShopkeeper::collect, this, *row),
                          line_obj_.pIndex);
}

void CanvasShopkeeper::collect(const Listing& row_, const APICorrect& reply_) {
    GameData& data = GameData::Instance();
    // The reply decides, not the row: goods shown as unsold may have been sold since the list
    // came. A price of 300 and a count of 4 pay 1200.
    if (reply_.d.WasSold()) {
        AddToPurse(data.pGold, reply_.d.Price() * reply_.d.Count());
        Sounds::Play(Sound::UICollectMoney);
    } else if (row_.Category() == Category::Resource &&
               !MarketHolds::Receive(row_.Category(), row_.Model(), reply_.d.Count())) {
        closeWith("持ち物が一杯のため、残りは空きができてから受け取ります");
    }
    Refresh();
}

// The count was bound when the offer was drawn, so the price taken is the one shown on it.
void CanvasShopkeeper::OnClickAddBox(int current_box_num_) {
    // One slot is bought at a time.
    if (isBusy() || MarketHolds::FindForSlotPurchase())
        return;
    const MarketHoldPtr hold = MarketHolds::TakeForSlot(current_box_num_, slotPrice(current_box_num_));
    if (!hold)
        return;
    tradeHeld<APIAddBoxnum>(hold, {NoServer, NoConnection, {{ResultCode::NeedsUpdate, NeedsUpdate}}},
                            [this](const APIAddBoxnum&) {
                                // Fetches without Refresh, so the old lines stay visible until the
                                // reply replaces them; the trading buttons do nothing meanwhile.
                                getSellItemList();
                                Tell("販売枠が一つ増えました");
                            });
}

void CanvasShopkeeper::OnPushedChangeAvatar() {
    DirectorMain::Instance().pCanvasAvatarSelector->Show([this](Master::Avatar::Type type) {
        GameData::Instance().pCurrentAvatar = type;
        // Saved at once, as no trade follows that would save the choice.
        GameData::Instance().Save();
        pImageAvatar->pSprite = Master::Avatar::LoadSprite(type);
    });
}

} // namespace Deepcall
