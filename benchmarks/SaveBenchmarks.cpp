#include "engine/storage/Cipher.hpp"
#include "masterdata/Weapon.hpp"
#include "support/Game.hpp"

#include <benchmark/benchmark.h>

namespace Deepcall::Testing {
namespace {

constexpr int ItemCount = 2000;

/// The heaviest items there are: rolled and enhanced equipment.
void hoard() {
    for (int i = 0; i < ItemCount; ++i) {
        const GameItemPtr item = GameItem::CreateWithEquip(GameItem::Category::Weapon, Master::Weapon::Type::Katana,
                                                           Game::Data().GetHouseFloorContainer());
        item->Reroll();
        item->BackEnhance();
    }
}

/// Every mined stone saves in mid-play, so this has to stay well inside a frame: under 10 ms.
void SaveWithoutDisk(benchmark::State& state) {
    Game game;
    game.Launch();
    hoard();
    Cipher cipher("password");
    for (auto _ : state)
        benchmark::DoNotOptimize(cipher.Seal(Game::Data().ToJson(), "all"));
}
BENCHMARK(SaveWithoutDisk)->Unit(benchmark::kMillisecond);

void SaveToDisk(benchmark::State& state) {
    Game game;
    game.Launch();
    hoard();
    for (auto _ : state)
        Game::Data().Save();
}
BENCHMARK(SaveToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Deepcall::Testing
