/*
 * Offers goods in a stall slot and reads the resulting stall. The reply passes through the
 * Sanitize of APIList::Data, so a bad slot count there reports failure although the request was
 * sent.
 */
#include "online/api/APISell.hpp"

#include "online/api/ReadReply.hpp"

namespace Deepcall {

void APISell::Call(int boxindex_, std::int64_t type_id_, std::int64_t model_id_, std::int64_t price_, std::int64_t num_,
                   OnSuccess success_, OnFailed failed_) {
    Params params{
        {"bi", std::to_string(boxindex_)}, {"it", std::to_string(type_id_)}, {"id", std::to_string(model_id_)},
        {"p", std::to_string(price_)},     {"n", std::to_string(num_)},
    };
    RequestWithToken("R0100", std::move(params), std::move(success_), std::move(failed_));
}

void APISell::ParseResponse(std::string_view content_) {
    r = ReadReply(content_, d);
}

} // namespace Deepcall
