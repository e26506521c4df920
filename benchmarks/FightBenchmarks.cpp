#include "Scenes.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Deepcall::Testing {
namespace {

constexpr int FramesInAMinute = 3600;

/// A step without drawing has to take under 0.5 ms on average, and under 2 ms in 99 frames of 100.
void FightStep(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Arena arena;
    StageBrawl(arena);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        arena.Step();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(FightStep)->Iterations(FramesInAMinute)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Deepcall::Testing
