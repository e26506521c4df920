#pragma once

#include "online/api/APIBase.hpp"

namespace Deepcall {

/// Adds one slot to the player's stall.
class APIAddBoxnum final : public APIBase {
public:
    ~APIAddBoxnum() override { Abandon(); }

    void Call(OnSuccess success_, OnFailed failed_);
    void ParseResponse(std::string_view content_) override;
};

} // namespace Deepcall
