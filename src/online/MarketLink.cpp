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
std::vector<MarketHoldPtr> unsettled(Trade trade_, std::uint64_t asked_count_, double asked_steady_,
                                     std::int64_t wait_ = MarketLink::SettleSeconds) {
    std::vector<MarketHoldPtr> found;
    for (const MarketHoldPtr& hold : GameData::Instance().pMarketHolds)
        if (hold->pTrade == trade_ && hold->IsAnsweredBy(asked_count_, asked_steady_, wait_))
            found.push_back(hold);
    return found;
}

bool holdsGoodsOf(const SlotListing& row_, const MarketHold& hold_) {
    return row_.Slot() == hold_.pSlot && row_.Category() == hold_.pCategory && row_.Model() == hold_.pModel &&
           row_.Price() == hold_.pPrice && row_.Count() == hold_.pCount;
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

void MarketLink::settleOwnStall(const APIList* stall_, Asked asked_) {
    if (!isSuccess(stall_))
        return;
    const auto inStall = [stall_](const MarketHoldPtr& hold) {
        return std::ranges::any_of(stall_->d.rows,
                                   [&hold](const SlotListing& row) { return holdsGoodsOf(row, *hold); });
    };
    // Where a stall asked once a collect's request has ended shows its goods sold, still in their slot, they were sold
    // before the collect took them, if it ever does: it brings their gold.
    bool changed = false;
    for (const MarketHoldPtr& hold : unsettled(Trade::Collect, asked_.count, asked_.steadyTime, 0))
        if (!hold->pIsSold && std::ranges::any_of(stall_->d.rows, [&hold](const SlotListing& row) {
                return row.IsSold() && holdsGoodsOf(row, *hold);
            }))
            hold->pIsSold = changed = true;
    for (const MarketHoldPtr& hold : unsettled(Trade::Listing, asked_.count, asked_.steadyTime)) {
        inStall(hold) ? MarketHolds::Release(hold) : MarketHolds::GiveBack(hold);
        changed = true;
    }
    // Sold or not, goods still in their slot have not been collected.
    for (const MarketHoldPtr& hold : unsettled(Trade::Collect, asked_.count, asked_.steadyTime)) {
        inStall(hold) ? MarketHolds::GiveBack(hold) : MarketHolds::Deliver(hold);
        changed = true;
    }
    // One slot is bought at a time, from the stall as it last came.
    for (const MarketHoldPtr& hold : unsettled(Trade::Slot, asked_.count, asked_.steadyTime)) {
        stall_->d.SlotCount() > hold->pSlot ? MarketHolds::Release(hold) : MarketHolds::GiveBack(hold);
        changed = true;
    }
    if (changed)
        KeepTrade();
}

void MarketLink::settlePurchases(const APIListOther* stall_, std::int64_t seller_, Asked asked_) {
    if (!isSuccess(stall_))
        return;
    const std::int64_t self = GameData::Instance().pUserId;
    bool settled = false;
    for (const MarketHoldPtr& hold : unsettled(Trade::Purchase, asked_.count, asked_.steadyTime)) {
        if (hold->pSellerId != seller_)
            continue;
        const auto row = std::ranges::find(stall_->d.rows, hold->pSaleId, &APIListOther::Data::Row::SaleId);
        // A row that is gone, or sold while this player's id is not known yet, cannot tell. The request did leave,
        // and the price is spent either way: the goods come, so that blocking replies never makes gold.
        const bool notBoughtHere =
            row != stall_->d.rows.end() && (!row->IsSold() || (self != 0 && row->BuyerId() != self));
        notBoughtHere ? MarketHolds::GiveBack(hold) : MarketHolds::Deliver(hold);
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
    const double now = TimeUtil::GetSteadyTimeNow();
    const auto hold = std::ranges::find_if(data.pMarketHolds, [this, now](const MarketHoldPtr& held) {
        return held->IsAnsweredBy(mAskCount + 1, now, SettleSeconds);
    });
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

bool MarketLink::KeepTrade() {
    const bool saved = GameData::Instance().Save();
    DirectorMain::Instance().pCanvasControl->ForceRedrawGold();
    DirectorMain::Instance().pCanvasControl->ForceRedrawGems();
    return saved;
}

} // namespace Deepcall
