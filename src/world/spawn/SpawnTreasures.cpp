/*
 * Holds the chest rows of the fixed floors as compile-time data. They are written as one entry per
 * floor that has chests, and a lambda spreads them into a list indexed by floor number, so a
 * lookup needs no search. Floors without an entry keep the default view.
 */
#include "world/spawn/SpawnTreasures.hpp"

#include "masterdata/Treasure.hpp"

namespace Deepcall::Spawn {
namespace {

using Master::Chaos::SpawnRow;
using enum Master::Treasure::Type;

// A floor needs all its chests in one entry, as floor 19 has, because a second entry would replace
// the first in the list.
struct FloorRows {
    int floor;
    std::initializer_list<SpawnRow> rows;
};

constexpr SpawnRow chest(int chance_, Master::Treasure::Type kind_, int x_, int y_, int cool_time_) {
    return {chance_, static_cast<int>(kind_), x_, y_, cool_time_};
}

// clang-format off
constexpr FloorRows Floors[]{
    { 3, {chest(800, N1,  20, 12,  1200)}},
    { 7, {chest(800, N6,  17,  8,  3600)}},
    { 8, {chest(400, N6,  31, 54,  7200)}},
    {10, {chest(800, N6,  71, 24,  4200)}},
    {13, {chest(800, N11, 41, 18,  5200)}},
    {19, {chest(800, N16, 40, 13,  3600), chest(800, N16, 44,  15,  7000)}},
    {23, {chest(800, N21, 19,  7,  6000)}},
    {28, {chest(800, N26, 23, 39,  6000), chest(800, N26, 56,  51,  8000)}},
    {29, {chest(800, N26, 29,  4, 10000)}},
    {32, {chest(800, N31, 28, 54,  8000)}},
    {37, {chest(800, N36, 72, 38,  8000)}},
    {38, {chest(800, N36, 40, 67,  6000), chest(800, N36, 41,  67,  6000)}},
    {42, {chest(800, N41, 49, 86,  8000)}},
    {44, {chest(800, N41, 73, 86,  8000)}},
    {48, {chest(800, N46, 57, 94, 12000), chest(800, N46, 65, 115, 10000)}},
};
// clang-format on

} // namespace

// constinit has the list filled before any code runs, so other static objects may read it whatever
// the order of initialisation.
constinit const decltype(Treasures) Treasures = [] {
    std::remove_const_t<decltype(Treasures)> treasures;
    for (const FloorRows& floor : Floors)
        treasures.values[floor.floor] = floor.rows;
    return treasures;
}();

} // namespace Deepcall::Spawn
