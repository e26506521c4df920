#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <string>

/// A run is repeated, or made longer, through the environment. The same test and seed give the same frames:
///
///     STRESS_SEED=7 STRESS_FRAMES=500000 build/test/bin/stress_tests --gtest_filter='*/Deep1'
///
/// STRESS_NARRATE=1 prints every move, which shows the way to a crash.
namespace Deepcall::Testing::Settings {

inline std::int64_t Read(const char* name, std::int64_t usual) {
    const char* text = std::getenv(name);
    return text ? std::stoll(text) : usual;
}

/// Prints it at once, because a crash would leave no time for that.
inline std::uint64_t Seed(int usual) {
    const std::int64_t seed = Read("STRESS_SEED", usual);
    fmt::print(stderr, "STRESS_SEED={}\n", seed);
    return seed;
}

inline std::int64_t Frames(std::int64_t usual) {
    return Read("STRESS_FRAMES", usual);
}

inline bool Narrates() {
    return Read("STRESS_NARRATE", 0) != 0;
}

} // namespace Deepcall::Testing::Settings
