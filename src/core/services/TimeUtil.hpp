#pragma once

#include "engine/scene/Time.hpp"

#include <chrono>

/// Unix time as the save keeps it: seconds of the device's local clock, not of UTC, but for the times that market
/// trades were sent at; and the steady clock that their waits are measured on.
namespace Deepcall::TimeUtil {

using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

inline constexpr DateTime UnixEpoch{};

inline std::int64_t GetUnixTimeNow() {
    return Engine::Time::UnixNow();
}

/// Seconds since the epoch in UTC, which summer time does not move. Not comparable with `GetUnixTimeNow`.
inline std::int64_t GetUtcTimeNow() {
    return Engine::Time::UtcUnixNow();
}

/// Seconds on a clock that nothing sets, for a market trade's wait within a run: no step of the wall clock, by the
/// zone, network time or the player, moves it. Comparable with nothing else, nor across runs.
inline double GetSteadyTimeNow() {
    return Engine::Time::SteadyNow();
}

constexpr std::int64_t GetUnixTime(DateTime date_time_) {
    return std::chrono::duration_cast<std::chrono::seconds>(date_time_ - UnixEpoch).count();
}

constexpr DateTime GetDateTime(std::int64_t unix_time_) {
    return UnixEpoch + std::chrono::seconds(unix_time_);
}

} // namespace Deepcall::TimeUtil
