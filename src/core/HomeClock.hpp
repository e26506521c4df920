#pragma once

#include <algorithm>

/// The home map's day: 18 minutes of daylight, 2 of dusk, 8 of night and 2 of dawn.
namespace Deepcall::HomeClock {

inline constexpr float DaySeconds = 1800;
inline constexpr float NightfallMinute = 20;
inline constexpr float DawnMinute = 28;
inline constexpr float TwilightMinutes = 2;

/// 1 by day and 0 by night, at that many seconds since morning.
constexpr float Daylight(float seconds_) {
    const float minute = seconds_ / 60;
    return std::clamp(std::max(NightfallMinute - minute, minute - DawnMinute) / TwilightMinutes, 0.0f, 1.0f);
}

} // namespace Deepcall::HomeClock
