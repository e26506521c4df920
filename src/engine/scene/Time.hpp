#pragma once

#include <cstdint>

namespace Engine::Time {

/// The length of a frame in seconds. It is also the length of a physics step.
float Delta();
/// Seconds of frame time since the game started.
double Now();
std::int64_t FrameCount();
/// Whole seconds from 1970-01-01 00:00 to the local date and time on the wall clock.
std::int64_t UnixNow();
/// Whole seconds from 1970-01-01 00:00 UTC: a span measured on it is the time that passed, whatever the zone did.
std::int64_t UtcUnixNow();
/// Seconds from an arbitrary start on a clock that nothing sets: no zone, network time or player moves it, so a span
/// measured on it within a run is the time that passed. Not comparable across runs.
double SteadyNow();

} // namespace Engine::Time
