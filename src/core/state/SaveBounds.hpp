#pragma once

#include <cstdint>

namespace Deepcall {

/// The load refuses a save whose purse, counters or market holds reach it; sums of two figures below it cannot
/// overflow. What comes from outside the game, as a market reply does, is held to it before the save keeps it.
inline constexpr std::int64_t CountLimit = std::int64_t{1} << 62;

/// From 0 to below the bound.
constexpr bool IsKeptAmount(std::int64_t amount_) {
    return amount_ >= 0 && amount_ < CountLimit;
}

} // namespace Deepcall
