/*
 * Requests the player's own stall and checks its slot count and rows.
 */
#include "online/api/APIList.hpp"

#include "engine/base/Number.hpp"
#include "engine/base/Required.hpp"
#include "online/api/ReadReply.hpp"

namespace Deepcall {

int APIList::Data::SlotCount() const {
    return Required(ParseNumber<int>(boxnum));
}

bool APIList::Data::Sanitize() {
    std::erase_if(rows, std::not_fn(&Row::IsUsable));
    // An unreadable row only costs itself, but a bad slot count refuses the whole reply: "15"
    // passes, "16" and "-1" do not.
    return ParseNumber<int>(boxnum) && SlotCount() >= 0 && SlotCount() <= MaxBoxnum;
}

void APIList::Call(OnSuccess success_, OnFailed failed_) {
    RequestWithToken("R0102", {}, std::move(success_), std::move(failed_));
}

void APIList::ParseResponse(std::string_view content_) {
    r = ReadReply(content_, d);
}

} // namespace Deepcall
