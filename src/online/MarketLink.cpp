#include "online/MarketLink.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/scene/Time.hpp"
#include "online/MarketHolds.hpp"
#include "ui/hud/CanvasControl.hpp"

namespace Deepcall {
namespace {

using Trade = MarketHold::Trade;

bool isSuccess(const APIBase* reply_) {
    return reply_ && reply_->r == ResultCode::Success;
}

/// Copied, as settling takes holds out of the game state.
std::vector<MarketHoldPtr> unsettled(Trade trade_, std::uint64_t asked_at_) {
    std::vector<MarketHoldPtr> found;
    for (const MarketHoldPtr& hold : GameData::Instance().pMarketHolds)
        if (hold->pTrade == trade_ && hold->IsAnsweredBy(asked_at_))
            found.push_back(hold);
    return found;
}

} // namespace

void MarketLink::Register(OnReply<APIRegist> on_reply_) {
    mAwaitingAccount.push_back(std::move(on_reply_));
    if (mAwaitingAccount.size() > 1)
        return;

    const auto keepAccount = [this](const APIRegist* reply) {
        if (isSuccess(reply)) {
            GameData& data = GameData::Instance();
            data.pAccessToken = reply->d.at;
            data.pRefreshToken = reply->d.rt;
            data.Save();
        }
        for (const OnReply<APIRegist>& waiting : std::exchange(mAwaitingAccount, {}))
            waiting(reply);
    };
    const Hero* leader = DirectorMain::Instance().pParty->GetLeader();
    Send<APIRegist>(keepAccount, leader ? leader->pStatus->pName : "");
}

void MarketLink::RenewToken(OnReply<APIRefresh> on_reply_) {
    Send<APIRefresh>([on_reply = std::move(on_reply_)](const APIRefresh* reply) {
        if (isSuccess(reply)) {
            GameData::Instance().pAccessToken = reply->d.at;
            GameData::Instance().Save();
        }
        on_reply(reply);
    });
}

void MarketLink::Update() {
    // A reply may send the next request, which joins the list behind it.
    for (auto pending = mPending.begin(); pending != mPending.end();)
        pending = (*pending)() ? mPending.erase(pending) : std::next(pending);
    if (MarketHolds::HandOverOwed())
        KeepTrade();
    askForUnsettled();
}

void MarketLink::settleOwnStall(const APIList* stall_, std::uint64_t asked_at_) {
    if (!isSuccess(stall_))
        return;
    const std::vector<MarketHoldPtr> listings = unsettled(Trade::Listing, asked_at_);
    for (const MarketHoldPtr& hold : listings) {
        const auto stands = [&hold](const APIList::Data::Row& row) {
            return row.Slot() == hold->pSlot && row.Category() == hold->pCategory && row.Model() == hold->pModel &&
                   row.Price() == hold->pPrice && row.Count() == hold->pCount;
        };
        if (std::ranges::any_of(stall_->d.rows, stands))
            MarketHolds::Release(hold);
        else
            MarketHolds::GiveBack(hold);
    }
    // One slot is bought at a time, from the stall as it last came.
    const std::vector<MarketHoldPtr> slots = unsettled(Trade::Slot, asked_at_);
    for (const MarketHoldPtr& hold : slots) {
        if (stall_->d.SlotCount() > hold->pSlot)
            MarketHolds::Release(hold);
        else
            MarketHolds::GiveBack(hold);
    }
    if (!listings.empty() || !slots.empty())
        KeepTrade();
}

void MarketLink::settlePurchases(const APIListOther* stall_, std::int64_t seller_, std::uint64_t asked_at_) {
    if (!isSuccess(stall_))
        return;
    bool settled = false;
    for (const MarketHoldPtr& hold : unsettled(Trade::Purchase, asked_at_)) {
        if (hold->pSellerId != seller_)
            continue;
        const auto row = std::ranges::find(stall_->d.rows, hold->pSaleId, &APIListOther::Data::Row::SaleId);
        // Gone or sold: the listing changed hands about when this purchase was sent, most likely by it.
        if (row != stall_->d.rows.end() && !row->IsSold())
            MarketHolds::GiveBack(hold);
        else
            MarketHolds::Deliver(hold);
        settled = true;
    }
    if (settled)
        KeepTrade();
}

void MarketLink::askForUnsettled() {
    mAskWait -= Time::Delta();
    const GameData& data = GameData::Instance();
    if (mIsAsking || mAskWait > 0 || data.pRefreshToken.empty())
        return;
    const auto hold = std::ranges::find_if(
        data.pMarketHolds, [this](const MarketHoldPtr& held) { return held->IsAnsweredBy(mAskCount + 1); });
    if (hold == data.pMarketHolds.end())
        return;

    mIsAsking = true;
    mAskWait = RecheckSeconds;
    const auto asked = [this](const APIBase* reply) {
        mIsAsking = reply && reply->r == ResultCode::TokenExpired;
        if (mIsAsking)
            RenewToken([this](const APIRefresh* renewal) {
                mIsAsking = false;
                if (isSuccess(renewal))
                    mAskWait = 0;
            });
    };
    if ((*hold)->pTrade == Trade::Purchase)
        Send<APIListOther>(asked, (*hold)->pSellerId);
    else
        Send<APIList>(asked);
}

void MarketLink::KeepTrade() {
    GameData::Instance().Save();
    DirectorMain::Instance().pCanvasControl->ForceRedrawGold();
    DirectorMain::Instance().pCanvasControl->ForceRedrawGems();
}

} // namespace Deepcall
