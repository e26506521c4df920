#pragma once

#include "engine/storage/Json.hpp"
#include "online/api/APIBase.hpp"

#include <stdexcept>

namespace Deepcall {

template <class Data>
struct ReplyRecord {
    std::string r;
    Data d;

    void Fields(auto& field) {
        field("r", r);
        field("d", d);
    }
};

/// The `r` of a reply. Throws `std::runtime_error` unless the body is a JSON object.
std::string ReadResultCode(std::string_view content_);

/// Fills `d_` and answers `r`. With a failure code the data is empty, whatever was sent. The data of a success passes
/// through its `Sanitize`, if it has one, which drops unusable rows and answers whether the rest can be used. Data that
/// cannot be used throws `std::runtime_error`.
template <class Data>
std::string ReadReply(std::string_view content_, Data& d_) {
    d_ = {};
    auto reply = Json::Read<ReplyRecord<Data>>(content_, Json::Scalars::AsText);
    std::string code = reply ? reply->r : ReadResultCode(content_);
    if (code != ResultCode::Success)
        return code;

    bool isUsable = reply.has_value();
    if constexpr (requires { d_.Sanitize(); })
        isUsable = isUsable && reply->d.Sanitize();
    if (!isUsable)
        throw std::runtime_error("the reply's data is unusable");
    d_ = std::move(reply->d);
    return code;
}

} // namespace Deepcall
