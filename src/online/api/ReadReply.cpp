/*
 * Reads `r` alone, so a failure reply whose data does not fit still yields its code; ReadReply
 * falls back on this.
 */
#include "online/api/ReadReply.hpp"

namespace Deepcall {
namespace {

struct BareReply {
    std::string r;

    void Fields(auto& field) { field("r", r); }
};

} // namespace

std::string ReadResultCode(std::string_view content_) {
    const auto reply = Json::Read<BareReply>(content_, Json::Scalars::AsText);
    if (!reply)
        throw std::runtime_error("the reply is not the expected JSON");
    return reply->r;
}

} // namespace Deepcall
