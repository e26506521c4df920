#include "Scenes.hpp"
#include "engine/ui/RectTransform.hpp"
#include "town/screens/CanvasTrans.hpp"
#include "ui/kit/ListView.hpp"

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

namespace Deepcall::Testing {
namespace {

/// What the process holds in memory now, from the kernel's count of its resident pages.
double residentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The teleport list of a game that has reached that deep, each time with the frame that lays it out.
void teleportList(benchmark::State& state, bool switching_) {
    Arena arena;
    StageTown(arena);
    Game::Data().pMaxFloor = static_cast<int>(state.range(0));
    Game::Data().pHasReturnStone = true;
    CanvasTrans& screen = *Game::Director().pCanvasTrans;
    const double before = residentMebibytes();
    if (switching_) {
        screen.Show();
        arena.Step();
    }
    for (auto _ : state) {
        if (switching_)
            screen.OnPushChangeDisp();
        else
            screen.Show();
        arena.Step();
        state.PauseTiming();
        if (!switching_) {
            screen.Hide();
            arena.Step();
        }
        state.ResumeTiming();
    }
    if (!switching_) {
        screen.Show();
        arena.Step();
    }
    state.counters["list_objects"] = static_cast<double>(screen.pList->pListContent->Object().ChildCount());
    state.counters["MiB_more"] = residentMebibytes() - before;
}

/// The depths that both are measured at: as played, far down, and as deep as a save goes.
void atDepths(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("floors")->Arg(60)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);
}

/// Under 20 ms at any depth.
void OpenTeleportList(benchmark::State& state) {
    teleportList(state, false);
}
BENCHMARK(OpenTeleportList)->Apply(atDepths);

/// Paying in gems and back: under 20 ms at any depth.
void SwitchTeleportPayment(benchmark::State& state) {
    teleportList(state, true);
}
BENCHMARK(SwitchTeleportPayment)->Apply(atDepths);

} // namespace
} // namespace Deepcall::Testing
