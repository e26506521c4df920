#pragma once

#include "online/api/APIBase.hpp"

#include <cstdint>

namespace Deepcall {

/// Fetches another player's home layout.
class APIGetMap final : public APIBase {
public:
    struct Data {
        /// A placed object, as its owner uploaded it: read the values with ParseNumber and check them before use.
        struct Item {
            std::string tp, id, cn, x, y;
            /// Equipment only.
            std::string lv, blv, sn;
            std::vector<std::string> so, pk, pv;

            void Fields(auto& field) {
                field("tp", tp);
                field("id", id);
                field("cn", cn);
                field("x", x);
                field("y", y);
                field("lv", lv);
                field("blv", blv);
                field("sn", sn);
                field("so", so);
                field("pk", pk);
                field("pv", pv);
            }
        };

        std::vector<Item> items;

        void Fields(auto& field) { field("items", items); }
    };

    ~APIGetMap() override { Abandon(); }

    void Call(std::int64_t user_id_, OnSuccess success_, OnFailed failed_);
    void ParseResponse(std::string_view content_) override;

    Data d;
};

} // namespace Deepcall
