#pragma once

#include "online/api/APIBase.hpp"
#include "online/api/APIList.hpp"

namespace Deepcall {

/// Lists goods in a slot; the reply is the whole stall afterwards.
class APISell final : public APIBase {
public:
    using Data = APIList::Data;

    ~APISell() override { Abandon(); }

    void Call(int boxindex_, std::int64_t type_id_, std::int64_t model_id_, std::int64_t price_, std::int64_t num_,
              OnSuccess success_, OnFailed failed_);
    void ParseResponse(std::string_view content_) override;

    Data d;
};

} // namespace Deepcall
