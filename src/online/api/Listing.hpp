#pragma once

#include "masterdata/Item.hpp"

#include <cstdint>
#include <string>

namespace Deepcall {

/// Neither is negative, and neither nor their product reaches the bound of what a save keeps (`CountLimit`).
bool IsUsableAmount(std::int64_t price_, std::int64_t count_);

/// What every reply says about goods on sale. Another player chose these values, so a request keeps only the listings
/// that are usable; the accessors are for those.
struct Listing {
    std::string it; ///< Item category.
    std::string id; ///< Model.
    std::string p;  ///< Unit price.
    std::string n;  ///< Count.
    std::string bi; ///< The buyer's user id; "0" while unsold.
    std::string bn; ///< The buyer's name.

    Master::Item::Category Category() const;
    int Model() const;
    std::int64_t Price() const;
    std::int64_t Count() const;
    std::int64_t Total() const { return Price() * Count(); }
    bool IsSold() const { return bi != "0"; }
    /// 0 while unsold, and for an id that cannot be read.
    std::int64_t BuyerId() const;

    /// The numbers can be read, the kind is in the item tables and the amount is usable.
    bool IsUsable() const;

    void Fields(auto& field) {
        field("it", it);
        field("id", id);
        field("p", p);
        field("n", n);
        field("bi", bi);
        field("bn", bn);
    }
};

/// A listing in its place in the seller's stall.
struct SlotListing : Listing {
    std::string i;  ///< Slot index.
    std::string ad; ///< Seconds left on the advert board.

    int Slot() const;
    std::int64_t AdvertSeconds() const;
    bool IsUsable() const;

    void Fields(auto& field) {
        field("i", i);
        Listing::Fields(field);
        field("ad", ad);
    }
};

/// A listing as a buyer names it.
struct SaleListing : Listing {
    std::string sid;

    std::int64_t SaleId() const;
    bool IsUsable() const;

    void Fields(auto& field) {
        field("sid", sid);
        Listing::Fields(field);
    }
};

} // namespace Deepcall
