#pragma once

#include "online/api/APIBase.hpp"

namespace Deepcall {

/// Registers the player; the reply holds the access and the refresh token.
class APIRegist final : public APIBase {
public:
    struct Data {
        std::string at;
        std::string rt;

        void Fields(auto& field) {
            field("at", at);
            field("rt", rt);
        }
    };

    ~APIRegist() override { Abandon(); }

    void Call(const std::string& name_, OnSuccess success_, OnFailed failed_);
    void ParseResponse(std::string_view content_) override;

    Data d;
};

} // namespace Deepcall
