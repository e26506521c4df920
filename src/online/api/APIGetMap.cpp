/*
 * Requests a user's home layout by id; its Data has no Sanitize, so item values arrive unchecked.
 */
#include "online/api/APIGetMap.hpp"

#include "online/api/ReadReply.hpp"

namespace Deepcall {

void APIGetMap::Call(std::int64_t user_id_, OnSuccess success_, OnFailed failed_) {
    RequestWithToken("R0105", {{"si", std::to_string(user_id_)}}, std::move(success_), std::move(failed_));
}

void APIGetMap::ParseResponse(std::string_view content_) {
    r = ReadReply(content_, d);
}

} // namespace Deepcall
