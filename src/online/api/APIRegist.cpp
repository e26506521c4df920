/*
 * Registers a name through plain Request, without an access token, because the tokens arrive with
 * this reply.
 */
#include "online/api/APIRegist.hpp"

#include "online/api/ReadReply.hpp"

namespace Deepcall {

void APIRegist::Call(const std::string& name_, OnSuccess success_, OnFailed failed_) {
    Request("R0001", {{"n", name_}}, std::move(success_), std::move(failed_));
}

void APIRegist::ParseResponse(std::string_view content_) {
    r = ReadReply(content_, d);
}

} // namespace Deepcall
