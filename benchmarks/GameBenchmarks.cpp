/*
 * Times whole frames of the game: drawing the town and a fight, stepping a town full of placed
 * items, and two measurements taken in a separate probe process. The drawing benchmarks stage a
 * scene and hand it to drawFrames. The other two go through probe, which saves a staged town for
 * the child process to resume and collects the numbers it prints.
 */
#include "Scenes.hpp"
#include "engine/platform/Window.hpp"

#include <benchmark/benchmark.h>

namespace Deepcall::Testing {
namespace {

constexpr float Midnight = 24 * 60;

/// A step and its picture, at 540 × 960.
void drawFrames(benchmark::State& state, Game& game) {
    Window& window = Game::OffscreenWindow();
    // The wait and a first picture come before the loop, so the first drawing of the scene is not
    // timed.
    game.Wait(3);
    window.Present();
    std::size_t mostCalls = 0;
    for (auto _ : state) {
        game.Step();
        window.Present();
        // Waits for the drawing to complete, so that its cost falls into this iteration and not a
        // later one.
        GlDevice::Finish();
        mostCalls = std::max(mostCalls, window.LastFrame().DrawCalls());
    }
    // The highest count of any frame, not the average.
    state.counters["draw_calls"] = static_cast<double>(mostCalls);
}

void DrawTown(benchmark::State& state) {
    Arena arena;
    StageTown(arena, state.range() != 0 ? Midnight : 0);
    drawFrames(state, arena);
}
BENCHMARK(DrawTown)->ArgName("night")->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

void DrawFight(benchmark::State& state) {
    Arena arena;
    StageBrawl(arena);
    drawFrames(state, arena);
}
BENCHMARK(DrawFight)->Iterations(200)->Unit(benchmark::kMillisecond);

void StepWithPlacedItems(benchmark::State& state) {
    using enum Master::Addon::Type;
    constexpr int Count = 2000;
    constexpr int Columns = 50;
    constexpr std::array Kinds{WallStone, WallBrickShort, FenceWood, WoodenChest, Farm};

    Arena arena;
    StageTown(arena);
    for (int i = 0; i < Count; ++i) {
        const auto kind = Kinds[static_cast<std::size_t>(i) % Kinds.size()];
        const int row = i / Columns;
        // Fills 40 rows of 50. Item 73, for example, is a WoodenChest in column 23 of row 1, at
        // {43, 13, 0}.
        GameItem::CreateWithAddonNoStack(kind, 1, Game::Data().GetHouseFloorContainer())->pLocation = {20 + i % Columns,
                                                                                                       12 + row, 0};
    }
    arena.JumpTo(0, 50, 56);
    for (auto _ : state)
        arena.Step();
}
BENCHMARK(StepWithPlacedItems)->Iterations(3600)->Unit(benchmark::kMillisecond);

/// Runs the probe on a game saved in the town, and answers the numbers that it prints.
std::vector<double> probe(benchmark::State& state, std::string_view mode) {
    Arena arena;
    StageTown(arena);
    // Has to come before the child starts, since the child resumes this save from the same folder.
    Game::Data().Save();
    std::vector<double> numbers;
    for (auto _ : state) {
        std::FILE* output =
            popen(fmt::format("exec '{}' {} '{}'", DEEPCALL_PROBE, mode, arena.DataFolder()).c_str(), "r");
        // Reads until the output ends or holds something other than a number. Numbers from
        // repeated iterations pile up in the one vector.
        for (double number = 0; std::fscanf(output, "%lf", &number) == 1;)
            numbers.push_back(number);
        if (pclose(output) != 0)
            state.SkipWithError("the probe failed");
    }
    return numbers;
}

void StartToFirstFrame(benchmark::State& state) {
    // This mode prints no numbers, so the answer is dropped and the duration of the process is the
    // result.
    probe(state, "start");
}
// Real time, because the work is done in a child process and would hardly show in this one's CPU
// time.
BENCHMARK(StartToFirstFrame)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

void MemoryOverMapChanges(benchmark::State& state) {
    // One iteration yields exactly three numbers. With any other count no counters are set, so a
    // failed probe does not lead to reads past the end.
    if (const std::vector<double> mebibytes = probe(state, "memory"); mebibytes.size() == 3)
        state.counters = {{"MiB_after_50", mebibytes[0]}, {"MiB_after_200", mebibytes[1]}, {"MiB_peak", mebibytes[2]}};
}
BENCHMARK(MemoryOverMapChanges)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace Deepcall::Testing
