/*
 * Lists the lever's cell for the floors that have one, found by floor type and index together.
 */
#pragma once

#include "masterdata/Defines.hpp"
#include "masterdata/Point.hpp"

#include <array>

namespace Deepcall {

/// The lever that opens a boss floor's cages. A fixed floor's index is its number.
struct Lever {
    Defines::FloorType type;
    // Counted within its type, so it says nothing alone: index 5 means {6, 13} on ChaosRoad but
    // {65, 61} on NormalBoss.
    int index;
    Master::Point cell;
};

// clang-format off
inline constexpr auto Levers = [] {
    using enum Defines::FloorType;
    // to_array counts the rows, so a new one needs no size change, and the lambda keeps the bare
    // enum names local to the table.
    return std::to_array<Lever>({
        {ChaosRoad,  5, { 6, 13}}, {ChaosRoad,  9, {18, 23}}, {ChaosRoad, 10, {65, 22}}, {ChaosRoad, 15, {35, 21}},
        {ChaosRoad, 20, {38, 13}}, {ChaosRoad, 25, {23, 18}}, {ChaosRoad, 30, {52, 34}}, {ChaosRoad, 35, {65, 28}},
        {ChaosRoad, 40, {20, 65}}, {ChaosRoad, 45, {65, 41}}, {ChaosRoad, 50, {58, 63}},
        {NormalBoss, 0, {60, 40}}, {NormalBoss, 1, {60, 40}}, {NormalBoss, 2, {41, 14}}, {NormalBoss, 3, {40, 70}},
        {NormalBoss, 4, {18, 16}}, {NormalBoss, 5, {65, 61}}, {NormalBoss, 6, {47,  8}}, {NormalBoss, 7, {42, 27}},
        {NormalBoss, 8, {24, 41}}, {NormalBoss, 9, {14, 41}},
        {FlameBoss,  0, {34, 28}}, {FlameBoss,  1, {71, 36}}, {FlameBoss,  2, {40, 73}}, {FlameBoss,  3, {58, 14}},
        {FlameBoss,  4, {35, 69}},
        {IceBoss,    0, {38, 61}}, {IceBoss,    1, {51,  7}},
    });
}();
// clang-format on

} // namespace Deepcall
