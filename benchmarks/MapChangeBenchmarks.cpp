#include "Scenes.hpp"
#include "masterdata/Master.hpp"
#include "world/map/MapLoader.hpp"

#include <benchmark/benchmark.h>

namespace Deepcall::Testing {
namespace {

/// Clearing, building and populating a floor, and the frame that frees the old one: under 30 ms for the largest.
void ChangeMap(benchmark::State& state) {
    const int floor = static_cast<int>(state.range(0));
    Arena game;
    StageTown(game);
    Game::Data().pFloor = floor;
    for (auto _ : state) {
        Game::Director().JumpMap(floor, Master::TransPoint[floor].x, Master::TransPoint[floor].y, false, false);
        game.Step();
    }
    for (const MapLoader::Layer& layer : Game::Director().pMapLoader->pLayers)
        state.counters["tiles"] += layer.pTessaryMap ? static_cast<double>(layer.pTiles.size()) : 0;
}
BENCHMARK(ChangeMap)->Arg(0)->Arg(44)->Arg(48)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Deepcall::Testing
