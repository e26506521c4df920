/*
 * Declares the purchase request and the single listing that a successful reply must hold.
 */
#pragma once

#include "online/api/APIBase.hpp"
#include "online/api/Listing.hpp"

namespace Deepcall {

/// Buys a whole listing of another player.
class APIBuy final : public APIBase {
public:
    struct Data {
        struct Item : SaleListing {
            std::string si;
            std::string sn;

            void Fields(auto& field) {
                SaleListing::Fields(field);
                field("si", si);
                field("sn", sn);
            }
        };

        Item item;

        // Names the check of Listing, not that of SaleListing, so an item with an unreadable `sid`
        // passes. SaleId has no guarantee here, while the kind, price and count do.
        bool Sanitize() const { return item.Listing::IsUsable(); }

        void Fields(auto& field) { field("item", item); }
    };

    ~APIBuy() override { Abandon(); }

    void Call(std::int64_t sell_id_, std::int64_t gold_, OnSuccess success_, OnFailed failed_);
    void ParseResponse(std::string_view content_) override;

    Data d;
};

} // namespace Deepcall
