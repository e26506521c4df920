/*
 * Times three engine jobs: stepping a scene of idle objects, casting a box among walls, and
 * finding a path across a maze. The last two share buildMaze, which carves a random maze and
 * stands a box collider in each cell that stayed closed. Every benchmark opens its Stage before it
 * creates objects, and does its building ahead of the timed loop.
 */
#include "engine/base/Random.hpp"
#include "engine/path/PathGrid.hpp"
#include "engine/physics/Physics.hpp"
#include "support/Stage.hpp"

#include <benchmark/benchmark.h>

namespace Deepcall::Testing {
namespace {

// Even on purpose of the layout: places lie at odd coordinates from 1 on, with walls between them.
constexpr int MazeSide = 120;

/// A maze with exactly one way between any two places, its passages a cell wide. Answers the number of wall cells.
int buildMaze() {
    std::vector<bool> open(static_cast<std::size_t>(MazeSide * MazeSide));
    // Returns the proxy of std::vector<bool>, so assigning to at(cell) writes the bit itself.
    const auto at = [&open](glm::ivec2 cell) {
        return open[static_cast<std::size_t>(cell.y) * MazeSide + static_cast<std::size_t>(cell.x)];
    };
    at({1, 1}) = true;
    // A depth-first walk with the trail as its stack. It jumps two cells at a time and only to
    // places still closed, so no loop can form; at a dead end it backs up, and it ends once the
    // trail is empty.
    for (std::vector<glm::ivec2> trail{{1, 1}}; !trail.empty();) {
        std::vector<glm::ivec2> steps;
        for (const glm::ivec2& step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (const glm::ivec2 next = trail.back() + 2 * step;
                Rect{{0, 0}, Vec2(MazeSide - 1)}.Contains(next) && !at(next))
                steps.push_back(step);
        if (steps.empty()) {
            trail.pop_back();
            continue;
        }
        // The index relies on the integer Range leaving out its upper bound.
        const glm::ivec2 step = steps[static_cast<std::size_t>(Random::Range(0, static_cast<int>(steps.size())))];
        // The cell between must be opened before the push, which changes what trail.back() means.
        at(trail.back() + step) = true;
        trail.push_back(trail.back() + 2 * step);
        at(trail.back()) = true;
    }

    int walls = 0;
    for (int y = 0; y < MazeSide; ++y) {
        for (int x = 0; x < MazeSide; ++x) {
            if (!at({x, y})) {
                GameObject::Create("Wall").Add<BoxCollider>().Object().SetPosition(Vec2(x, y) + 0.5f);
                ++walls;
            }
        }
    }
    return walls;
}

void StepWithIdleObjects(benchmark::State& state) {
    Stage stage;
    GameObject& parent = GameObject::Create("Layer");
    for (int i = 0; i < state.range(); ++i)
        parent.AddChild("Cell").Add<Component>();
    for ([[maybe_unused]] auto iteration : state)
        stage.Step();
}
BENCHMARK(StepWithIdleObjects)->Arg(0)->Arg(40'000)->Unit(benchmark::kMicrosecond);

void BoxCastAmongWalls(benchmark::State& state) {
    const Stage stage;
    state.counters["walls"] = buildMaze();
    const auto cast = [] {
        // Draws 0 to 58, giving 1.5 to 117.5: the centre of a place, which is always open, so the
        // box never starts in a wall's cell.
        const Vec2 from = Vec2(Random::Range(0, 59), Random::Range(0, 59)) * 2.0f + 1.5f;
        return Physics::BoxCast(from, {0.6f, 0.45f}, {1, 0}, 1, AllLayers);
    };
    // One cast goes first, so that anything only the first one has to set up stays out of the
    // time.
    cast();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(cast());
}
BENCHMARK(BoxCastAmongWalls)->Unit(benchmark::kMicrosecond);

void PathAcrossMaze(benchmark::State& state) {
    const Stage stage;
    buildMaze();
    auto& grid = GameObject::Create("Grid").Add<PathGrid>();
    grid.pObstacleMask = AllLayers;
    grid.pCenter = glm::ivec2(MazeSide / 2);
    grid.SetDimensions(MazeSide, MazeSide, 1);
    // Comes after the walls stand and the grid has its mask, centre and size. The loop then times
    // the search alone, from cell (1, 1) to cell (117, 117).
    grid.Scan();
    for ([[maybe_unused]] auto iteration : state)
        state.counters["points"] = static_cast<double>(grid.FindPath({1.5f, 1.5f}, Vec2(MazeSide - 2.5f)).size());
}
BENCHMARK(PathAcrossMaze)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Deepcall::Testing
