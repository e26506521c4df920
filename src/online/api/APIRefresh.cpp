/*
 * Trades the stored refresh token for an access token, which stays in `d`; GameData is left
 * unchanged and the old access token is not sent.
 */
#include "online/api/APIRefresh.hpp"

#include "core/state/GameData.hpp"
#include "online/api/ReadReply.hpp"

namespace Deepcall {

void APIRefresh::Call(OnSuccess success_, OnFailed failed_) {
    Request("R0003", {{"rt", GameData::Instance().pRefreshToken}}, std::move(success_), std::move(failed_));
}

void APIRefresh::ParseResponse(std::string_view content_) {
    r = ReadReply(content_, d);
}

} // namespace Deepcall
