/*
 * Requests the advert board and gives typed access to the text in its rows. ReadReply runs
 * Sanitize on a successful reply, so the accessors that use Required work on text already found
 * readable.
 */
#include "online/api/APIAdList.hpp"

#include "engine/base/Number.hpp"
#include "engine/base/Required.hpp"
#include "engine/base/Utf8.hpp"
#include "online/api/ReadReply.hpp"

#include <algorithm>

namespace Deepcall {
namespace {

/// In characters. No hero's name is longer.
constexpr std::size_t LongestSellerName = 12;

} // namespace

std::int64_t APIAdList::Data::Row::SellerId() const {
    return Required(ParseNumber(si));
}

std::string APIAdList::Data::Row::SellerName() const {
    // Without a line break, find answers npos and the whole name goes on to the length cut;
    // "Ann\nBob" becomes "Ann".
    return Utf8::Prefix(std::string_view(sn).substr(0, sn.find('\n')), LongestSellerName);
}

Master::Avatar::Type APIAdList::Data::Row::SellerAvatar() const {
    const Master::Avatar::Type avatar{ParseNumber<int>(sa).value_or(-1)};
    return Master::Avatar::Order.Find(avatar) >= 0 ? avatar : Master::Avatar::Type::HeroFighter;
}

bool APIAdList::Data::Row::IsUsable() const {
    return SlotListing::IsUsable() && ParseNumber(si);
}

int APIAdList::Data::LineCount() const {
    // A boxnum of "5" with three usable rows gives 3, so the count never runs past the rows.
    return std::min(Required(ParseNumber<int>(boxnum)), static_cast<int>(rows.size()));
}

bool APIAdList::Data::Sanitize() {
    // Unusable rows go first, because LineCount counts those that remain. A boxnum of "-1" then
    // gives -1 and the reply is refused.
    std::erase_if(rows, std::not_fn(&Row::IsUsable));
    return ParseNumber<int>(boxnum) && LineCount() >= 0;
}

void APIAdList::Call(OnSuccess success_, OnFailed failed_) {
    RequestWithToken("R0103", {}, std::move(success_), std::move(failed_));
}

void APIAdList::ParseResponse(std::string_view content_) {
    r = ReadReply(content_, d);
}

} // namespace Deepcall
