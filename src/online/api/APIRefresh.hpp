#pragma once

#include "online/api/APIBase.hpp"

namespace Deepcall {

/// Gets a new access token for the player's refresh token.
class APIRefresh final : public APIBase {
public:
    struct Data {
        std::string at;

        void Fields(auto& field) { field("at", at); }
    };

    ~APIRefresh() override { Abandon(); }

    void Call(OnSuccess success_, OnFailed failed_);
    void ParseResponse(std::string_view content_) override;

    Data d;
};

} // namespace Deepcall
