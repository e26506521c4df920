#include "engine/base/Random.hpp"
#include "support/Arena.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Deepcall::Testing {
namespace {

constexpr int LargeFloor = 49;
constexpr int PartyLevel = 40;
constexpr int FramesInAMinute = 3600;

/// Nobody dies, and every monster is kept on a hero.
void stageBrawl(Arena& arena_) {
    arena_.Start();
    arena_.EnterRoom(LargeFloor);
    Arena::RecruitAllJobs(PartyLevel);
    for (Hero* hero : Arena::Director().pParty->GetHeroList())
        Arena::Toughen(*hero);
    for (int kind = 0; kind < Master::Enemy::Count; ++kind) {
        Enemy& enemy =
            arena_.Spawn(Master::Enemy::Type{kind}, {Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 4.0f)});
        Arena::Toughen(enemy);
        enemy.pForceDist = enemy.pOutsightDist;
    }
}

/// Four heroes against one monster of every kind on a floor of 120 × 120 cells. A step without drawing has to take
/// under 0.5 ms on average, and under 2 ms in 99 frames of 100.
void FightStep(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Arena arena;
    stageBrawl(arena);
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
