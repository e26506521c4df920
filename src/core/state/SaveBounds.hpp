#pragma once

#include <algorithm>
#include <cstdint>

namespace Deepcall {

/// The load refuses a save whose purse, counters or market holds reach it; sums of two figures below it cannot
/// overflow. What comes from outside the game, as a market reply does, is held to it before the save keeps it.
inline constexpr std::int64_t CountLimit = std::int64_t{1} << 62;

/// From 0 to below the bound.
constexpr bool IsKeptAmount(std::int64_t amount_) {
    return amount_ >= 0 && amount_ < CountLimit;
}

/// Adds gold or gems that are the player's. The purse stops just below the bound: only a faulty server's figures carry
/// it so far, and a purse past it would cost the whole save. All gold that play brings comes through it too, as a
/// purse that a reply filled is one coin short of the bound.
constexpr void AddToPurse(std::int64_t& purse_, std::int64_t amount_) {
    purse_ += std::min(amount_, CountLimit - 1 - purse_);
}

} // namespace Deepcall
