#pragma once

#include "server/rules/Call.hpp"

#include <vector>

namespace Market {

/// Goods in a stall's slot, from their listing until the seller collects them or their gold.
struct Listing {
    struct Player {
        std::int64_t id;
        std::string name;
        std::int64_t portrait;
    };

    /// Every listing is on the advert board for this long from the start, and stays on sale afterwards.
    static constexpr std::int64_t AdvertSeconds = 3600;

    std::int64_t id, slot, category, model, price, count, listed;
    Player seller;
    /// Has the id 0 while unsold.
    Player buyer;

    /// From a "SELECT * FROM listings".
    static std::vector<Listing> Read(Rows rows);
    /// In the order of the slots.
    static std::vector<Listing> OfSeller(const Call& call, std::int64_t seller);

    bool IsSold() const { return buyer.id != 0; }

    /// The fields that each kind of reply tells.
    void PutAsSlot(const Call& call) const;
    void PutAsAdvert(const Call& call) const;
    void PutAsSale(const Call& call) const;
    void PutAsPurchase(const Call& call) const;

private:
    void putGoods(const Call& call) const;
    void putSeller(const Call& call) const;
};

/// Writes "rows": an object per listing, filled by `putFields`.
void PutRows(const Call& call, const std::vector<Listing>& listings, void (Listing::*putFields)(const Call&) const);

} // namespace Market
