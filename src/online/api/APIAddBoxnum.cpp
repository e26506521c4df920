/*
 * Sends an operation with no parameters of its own and keeps just the reply's result code.
 */
#include "online/api/APIAddBoxnum.hpp"

#include "online/api/ReadReply.hpp"

namespace Deepcall {

void APIAddBoxnum::Call(OnSuccess success_, OnFailed failed_) {
    RequestWithToken("R0011", {}, std::move(success_), std::move(failed_));
}

void APIAddBoxnum::ParseResponse(std::string_view content_) {
    r = ReadResultCode(content_);
}

} // namespace Deepcall
