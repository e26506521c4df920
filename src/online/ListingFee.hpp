#pragma once

#include <algorithm>
#include <cstdint>

namespace Deepcall {

/// A tenth of the listing's total, and at least one gold. It is never returned.
constexpr std::int64_t ListingFee(std::int64_t price_, std::int64_t num_) {
    return std::max<std::int64_t>(price_ * num_ / 10, 1);
}

} // namespace Deepcall
