/*
 * Declares the request for another player's stall, whose rows carry the sale id that a purchase
 * names.
 */
#pragma once

#include "online/api/APIBase.hpp"
#include "online/api/Listing.hpp"

namespace Deepcall {

/// Fetches another player's stall.
class APIListOther final : public APIBase {
public:
    struct Data {
        using Row = SaleListing;

        // Sanitize checks neither this nor `sn`, so both hold the text as it was received.
        std::string si;
        std::string sn;
        std::vector<Row> rows;

        bool Sanitize();

        void Fields(auto& field) {
            field("si", si);
            field("sn", sn);
            field("rows", rows);
        }
    };

    ~APIListOther() override { Abandon(); }

    void Call(std::int64_t other_id_, OnSuccess success_, OnFailed failed_);
    void ParseResponse(std::string_view content_) override;

    Data d;
};

} // namespace Deepcall
