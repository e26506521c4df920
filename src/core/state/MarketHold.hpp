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
    /// Unix seconds in UTC when its request left: the wait is measured on it, as summer time does not move it. A hold
    /// that a build before it left unsettled has none in its save and takes the moment that it is loaded
    /// (`StartWaitOfOlderSave`).
    std::int64_t pSentAtUtc = 0;

    // Not saved: this run's own request for the trade.
    bool mIsSent = false;
    std::uint64_t mAnsweredAt = 0; ///< When it ended without a usable reply, by the market link's count.

    /// Whether a stall that was asked for at that count, at `asked_at_utc_` (unix seconds in UTC), can tell what
    /// became of the trade: its own request has ended, and the server can no longer act on it.
    bool IsAnsweredBy(std::uint64_t asked_at_, std::int64_t asked_at_utc_, std::int64_t settle_seconds_) const {
        return !pIsSettled && !mIsSent && mAnsweredAt < asked_at_ && asked_at_utc_ - settle_seconds_ >= pSentAtUtc;
    }

    /// For a hold loaded without `pSentAtUtc`: its request left before this run began, so waiting from `now_utc_` on
    /// is never too short. Its local `pSentAt` cannot tell, as the zone's offset may have changed since.
    void StartWaitOfOlderSave(std::int64_t now_utc_) {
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
