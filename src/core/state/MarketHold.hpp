#pragma once

#include "masterdata/Item.hpp"

#include <cstdint>

namespace Deepcall {

/// Goods or gold that a market trade has taken from the player until the server's word on it is known. Held in the
/// save, so that a restart while the reply is on its way loses nothing and keeps nothing twice.
struct MarketHold {
    enum class Trade : std::int8_t { Listing, Purchase, Slot, Collect };

    Trade pTrade = Trade::Listing;
    /// Of a listing or a collect: its slot in the own stall. Of a slot: the slots the stall had.
    int pSlot = 0;
    std::int64_t pSaleId = 0;   ///< Of a purchase.
    std::int64_t pSellerId = 0; ///< Of a purchase.
    /// Of a collect: the stall last showed the goods sold, so their gold comes, not they.
    bool pIsSold = false;
    Master::Item::Category pCategory = Master::Item::Category::Resource;
    int pModel = 0;
    std::int64_t pPrice = 0; ///< A unit's.
    std::int64_t pCount = 0;
    std::int64_t pGold = 0; ///< Taken from the purse: a listing's fee, a purchase's price.
    std::int64_t pGems = 0; ///< Taken from the gems: a slot's price.
    /// The server's word is known, and the hold only waits for room in the bags.
    bool pIsSettled = false;
    /// Of a settled trade: units that are the player's but have not fitted into the bags yet.
    std::int64_t pOwed = 0;
    /// Unix seconds, by the game's local clock, when its request left. Kept for older builds, which wait by it; 0 in
    /// saves from before it was kept.
    std::int64_t pSentAt = 0;
    /// Unix seconds in UTC when its request left. Kept for the builds that wait by it; this one waits by
    /// `mHandedOverAt`, as network time or the player may set the wall clock in steps of any size. A hold that a build
    /// before it left unsettled has none in its save and takes the moment that it is loaded (`StartWaitOnLoad`).
    std::int64_t pSentAtUtc = 0;

    // Not saved: this run's own request for the trade.
    bool mIsSent = false;
    std::uint64_t mAnsweredAt = 0; ///< When it ended without a usable reply, by the market link's count.
    /// Seconds on the steady clock (`TimeUtil::GetSteadyTimeNow`) when its request was handed to the network, after
    /// its save; of a hold loaded from a save, when it was loaded.
    double mHandedOverAt = 0;

    /// Whether a stall that was asked for at that count, at `asked_at_steady_` on the steady clock, can tell what
    /// became of the trade: its own request has ended, and the server can no longer act on it.
    bool IsAnsweredBy(std::uint64_t asked_at_, double asked_at_steady_, std::int64_t settle_seconds_) const {
        return !pIsSettled && !mIsSent && mAnsweredAt < asked_at_ &&
               asked_at_steady_ - static_cast<double>(settle_seconds_) >= mHandedOverAt;
    }

    /// For a hold loaded from a save: its request left before this run began, at a moment that no clock of this run
    /// can tell, so waiting the whole wait from `now_steady_` on is never too short. One saved without `pSentAtUtc`
    /// takes `now_utc_` for it, likewise, for the builds that wait by it.
    void StartWaitOnLoad(std::int64_t now_utc_, double now_steady_) {
        mHandedOverAt = now_steady_;
        if (!pIsSettled && pSentAtUtc == 0)
            pSentAtUtc = now_utc_;
    }

    void Fields(auto& field) {
        field("pTrade", pTrade);
        field("pSlot", pSlot);
        field("pSaleId", pSaleId);
        field("pSellerId", pSellerId);
        field("pIsSold", pIsSold);
        field("pCategory", pCategory);
        field("pModel", pModel);
        field("pPrice", pPrice);
        field("pCount", pCount);
        field("pGold", pGold);
        field("pGems", pGems);
        field("pIsSettled", pIsSettled);
        field("pOwed", pOwed);
        field("pSentAt", pSentAt);
        field("pSentAtUtc", pSentAtUtc);
    }
};

} // namespace Deepcall
