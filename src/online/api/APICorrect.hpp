#pragma once

#include "online/api/APIBase.hpp"

#include <cstdint>

namespace Deepcall {

/// Collects a slot of the player's stall: the gold of a sold listing, or the goods of an unsold one.
class APICorrect final : public APIBase {
public:
    /// After a successful reply the count and the gold, `Price() * Count()`, are below the bound of what a save keeps.
    struct Data {
        std::string p; ///< Negative when the goods come back.
        std::string n;

        std::int64_t Price() const;
        std::int64_t Count() const;
        bool WasSold() const { return Price() >= 0; }
        bool Sanitize() const;

        void Fields(auto& field) {
            field("p", p);
            field("n", n);
        }
    };

    ~APICorrect() override { Abandon(); }

    void Call(int boxindex_, OnSuccess success_, OnFailed failed_);
    void ParseResponse(std::string_view content_) override;

    Data d;
};

} // namespace Deepcall
