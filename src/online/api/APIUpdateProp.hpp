#pragma once

#include "online/api/APIBase.hpp"

namespace Deepcall {

/// Uploads the player's profile and home layout.
class APIUpdateProp final : public APIBase {
public:
    ~APIUpdateProp() override { Abandon(); }

    void Call(OnSuccess success_, OnFailed failed_);
    void ParseResponse(std::string_view content_) override;
};

} // namespace Deepcall
