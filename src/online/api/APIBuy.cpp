/*
 * Sends a purchase as a sale id and an amount of gold, then reads the item from the reply into
 * `d`.
 */
#include "online/api/APIBuy.hpp"

#include "online/api/ReadReply.hpp"

namespace Deepcall {

void APIBuy::Call(std::int64_t sell_id_, std::int64_t gold_, OnSuccess success_, OnFailed failed_) {
    RequestWithToken("R0107", {{"id", std::to_string(sell_id_)}, {"gd", std::to_string(gold_)}}, std::move(success_),
                     std::move(failed_));
}

void APIBuy::ParseResponse(std::string_view content_) {
    r = ReadReply(content_, d);
}

} // namespace Deepcall
