#pragma once

#include "masterdata/Avatar.hpp"
#include "online/api/APIBase.hpp"
#include "online/api/Listing.hpp"

namespace Deepcall {

/// Fetches the advert board.
class APIAdList final : public APIBase {
public:
    struct Data {
        struct Row : SlotListing {
            std::string ba;
            std::string si; ///< The seller's user id.
            std::string sn; ///< The seller's name.
            std::string sa; ///< The seller's portrait.

            std::int64_t SellerId() const;
            /// One short line, whatever the seller registered.
            std::string SellerName() const;
            /// The first hero's for a portrait that the game does not have.
            Master::Avatar::Type SellerAvatar() const;
            bool IsUsable() const;

            void Fields(auto& field) {
                SlotListing::Fields(field);
                field("ba", ba);
                field("si", si);
                field("sn", sn);
                field("sa", sa);
            }
        };

        std::string boxnum;
        std::vector<Row> rows;

        /// How many of the rows the board shows.
        int LineCount() const;
        bool Sanitize();

        void Fields(auto& field) {
            field("boxnum", boxnum);
            field("rows", rows);
        }
    };

    ~APIAdList() override { Abandon(); }

    void Call(OnSuccess success_, OnFailed failed_);
    void ParseResponse(std::string_view content_) override;

    Data d;
};

} // namespace Deepcall
