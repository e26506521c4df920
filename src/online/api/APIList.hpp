/*
 * Declares the request for the player's own stall; its Data is also the reply type of APISell.
 */
#pragma once

#include "online/api/APIBase.hpp"
#include "online/api/Listing.hpp"

namespace Deepcall {

/// Fetches the player's own stall.
class APIList final : public APIBase {
public:
    struct Data {
        using Row = SlotListing;

        static constexpr int MaxBoxnum = 15;

        std::string boxnum;
        // Take the slot from the row's Slot, not from its position here: empty slots have no row
        // and Sanitize drops unusable ones.
        std::vector<Row> rows; ///< One per occupied slot.

        int SlotCount() const;
        bool Sanitize();

        void Fields(auto& field) {
            field("boxnum", boxnum);
            field("rows", rows);
        }
    };

    ~APIList() override { Abandon(); }

    void Call(OnSuccess success_, OnFailed failed_);
    void ParseResponse(std::string_view content_) override;

    Data d;
};

} // namespace Deepcall
