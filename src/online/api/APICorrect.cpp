#include "online/api/APICorrect.hpp"

#include "online/api/Listing.hpp"
#include "online/api/ReadReply.hpp"
#include "online/api/ReplyNumber.hpp"

namespace Deepcall {

std::int64_t APICorrect::Data::Price() const {
    return CheckedNumber(p);
}

std::int64_t APICorrect::Data::Count() const {
    return CheckedNumber(n);
}

bool APICorrect::Data::Sanitize() const {
    return ReplyNumber(p) && ReplyNumber(n) && IsUsableAmount(WasSold() ? Price() : 0, Count());
}

void APICorrect::Call(int boxindex_, OnSuccess success_, OnFailed failed_) {
    RequestWithToken("R0101", {{"bi", std::to_string(boxindex_)}}, std::move(success_), std::move(failed_));
}

void APICorrect::ParseResponse(std::string_view content_) {
    r = ReadReply(content_, d);
}

} // namespace Deepcall
