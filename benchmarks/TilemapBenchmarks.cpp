/*
 * Times a tilemap layer of 120 × 120 cells: building it, replacing it, and letting it idle.
 * caveTiles makes the tile set and buildLayer fills a map from it, and all three benchmarks go
 * through both. A Runtime is created first in each, as the layers are objects in its scene.
 */
#include "engine/render/Mesh.hpp"
#include "engine/scene/Runtime.hpp"
#include "tilemap/Map.hpp"
#include "tilemap/colliders/TileColliders.hpp"

#include <benchmark/benchmark.h>

namespace Tessary {
namespace {

constexpr int LayerSize = 120;

/// Two auto-tiles, the second one solid if `withWalls`.
std::shared_ptr<TileSet> caveTiles(bool withWalls) {
    auto set = std::make_shared<TileSet>();
    set->material = std::make_shared<Material>();
    for (Tile* tile : {set->AddTile(), set->AddTile()}) {
        tile->type = Tile::Type::AutoFloorColumn;
        tile->size = 32;
    }
    // Tiles count from 0, so this is the second one, which buildLayer uses for walls.
    if (withWalls)
        set->GetTile(1)->SetTileCollider<TileBoxCollider>();
    return set;
}

/// A full layer of rooms and thick walls, built the way a floor is loaded.
Map& buildLayer(const std::shared_ptr<TileSet>& set) {
    Map& map = GameObject::Create("Layer").Add<Map>();
    map.Resize(LayerSize, LayerSize, Map::HorizontalPivot::Left, Map::VerticalPivot::Bottom);
    map.SetTileSet(set);
    map.SetEdgeCombine(false);
    // Rows go in from the top, 119, down to 0. Walls are bands 3 cells thick that repeat every 15,
    // which leaves 8 × 8 rooms of 12 × 12 cells: (17, 20) is wall because 17 % 15 is 2, while (20,
    // 20) is floor.
    for (int y = LayerSize - 1; y >= 0; --y) {
        for (int x = 0; x < LayerSize; ++x)
            map.PutTile({x, y}, set->GetTile(x % 15 < 3 || y % 15 < 3 ? 1 : 0), 0, Point2::zero, true, true, true);
    }
    // Once for the whole layer, after all 14,400 tiles are in.
    map.Refresh();
    return map;
}

void TilemapPutAndMeshLayer(benchmark::State& state) {
    Runtime runtime;
    const auto set = caveTiles(state.range(0) != 0);
    for (auto _ : state) {
        Map& map = buildLayer(set);
        // Tear-down is kept out of the time. Without it, every iteration would leave one more
        // layer in the scene.
        state.PauseTiming();
        map.Object().Destroy();
        runtime.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(TilemapPutAndMeshLayer)->ArgName("walls")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// With the old layer's tear-down and the new one's first frame.
void TilemapReplaceLayer(benchmark::State& state) {
    Runtime runtime;
    const auto set = caveTiles(true);
    // A pointer, since each iteration moves on to a new map; the old one must not be used after
    // its object is destroyed.
    Map* map = &buildLayer(set);
    for (auto _ : state) {
        map->Object().Destroy();
        map = &buildLayer(set);
        runtime.Step();
    }
}
BENCHMARK(TilemapReplaceLayer)->Unit(benchmark::kMillisecond);

void TilemapIdleFrame(benchmark::State& state) {
    Runtime runtime;
    buildLayer(caveTiles(true));
    // Takes the layer's first frame out of the measurement.
    runtime.Step();
    for (auto _ : state)
        runtime.Step();
}
BENCHMARK(TilemapIdleFrame);

} // namespace
} // namespace Tessary
