#pragma once

#include "engine/scene/Time.hpp"

#include <chrono>

/// Unix time as the save keeps it: seconds of the device's local clock, not of UTC, but for the waits of market trades.
namespace Deepcall::TimeUtil {

using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

inline constexpr DateTime UnixEpoch{};

inline std::int64_t GetUnixTimeNow() {
    return Engine::Time::UnixNow();
}

/// Seconds since the epoch in UTC, for spans that summer time must not stretch or shorten, such as a market trade's
/// wait. Not comparable with `GetUnixTimeNow`.
inline std::int64_t GetUtcTimeNow() {
    return Engine::Time::UtcUnixNow();
}

constexpr std::int64_t GetUnixTime(DateTime date_time_) {
    return std::chrono::duration_cast<std::chrono::seconds>(date_time_ - UnixEpoch).count();
}

constexpr DateTime GetDateTime(std::int64_t unix_time_) {
    return UnixEpoch + std::chrono::seconds(unix_time_);
}

} // namespace Deepcall::TimeUtil
