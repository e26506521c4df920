#pragma once

#include <cstdint>
#include <string>

/// What a real run takes from the machine that it runs on. The folders throw `std::runtime_error` when they are
/// missing.
namespace Engine::Machine {

/// Beside the program, or in its install prefix.
std::string AssetFolder();
/// The user's own folder for that application, made if need be.
std::string DataFolder(const std::string& application);
/// Seconds since 1970-01-01 00:00 UTC, plus the zone's offset from UTC: summer time moves it.
std::int64_t LocalUnixTime();
/// Seconds since 1970-01-01 00:00 UTC, which no change of zone or summer time moves.
std::int64_t UtcUnixTime();
/// Seconds since an arbitrary start, on the machine's steady clock: neither a change of zone nor network time nor the
/// user moves it.
double SteadyTime();
std::uint64_t FreshSeed();

} // namespace Engine::Machine
