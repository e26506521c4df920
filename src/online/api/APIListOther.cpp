/*
 * Requests the stall of the user with the given id.
 */
#include "online/api/APIListOther.hpp"

#include "online/api/ReadReply.hpp"

namespace Deepcall {

bool APIListOther::Data::Sanitize() {
    std::erase_if(rows, std::not_fn(&Row::IsUsable));
    // The reply is never refused for its rows; if none is usable, the stall is simply empty.
    return true;
}

void APIListOther::Call(std::int64_t other_id_, OnSuccess success_, OnFailed failed_) {
    RequestWithToken("R0106", {{"si", std::to_string(other_id_)}}, std::move(success_), std::move(failed_));
}

void APIListOther::ParseResponse(std::string_view content_) {
    r = ReadReply(content_, d);
}

} // namespace Deepcall
