/*
 * Empties a stall slot by its index and reads what comes back as a price and a count.
 */
#include "online/api/APICorrect.hpp"

#include "engine/base/Number.hpp"
#include "engine/base/Required.hpp"
#include "online/api/Listing.hpp"
#include "online/api/ReadReply.hpp"

namespace Deepcall {

std::int64_t APICorrect::Data::Price() const {
    return Required(ParseNumber(p));
}

std::int64_t APICorrect::Data::Count() const {
    return Required(ParseNumber(n));
}

bool APICorrect::Data::Sanitize() const {
    // Readability comes first, as Price and Count require it. A negative price only marks returned
    // goods: "-1" with "5" is checked as price 0, count 5.
    return ParseNumber(p) && ParseNumber(n) && IsUsableAmount(WasSold() ? Price() : 0, Count());
}

void APICorrect::Call(int boxindex_, OnSuccess success_, OnFailed failed_) {
    RequestWithToken("R0101", {{"bi", std::to_string(boxindex_)}}, std::move(success_), std::move(failed_));
}

void APICorrect::ParseResponse(std::string_view content_) {
    r = ReadReply(content_, d);
}

} // namespace Deepcall
