/*
 * Holds the arrival and treasure gate points of the fixed floors and works out what teleporting to
 * a floor costs. The points come from one row per floor, split into two lists that are indexed by
 * floor number. The cost methods use only arithmetic on the floor, so they also work for generated
 * floors, which have no row.
 */
#include "masterdata/Master.hpp"

#include "masterdata/Table.hpp"

namespace Master {
namespace {

constexpr int GoldPerFloor = 30;
constexpr int FloorsPerTranstone = 10;
constexpr int GemsPerTranstone = 5;

struct Row {
    int kind; ///< The floor.
    Point arrival;
    Point gate;
};

// clang-format off
constexpr Row Rows[]{
  // floor arrival     gate
    {   0, { 50,  64}, NoGate},
    {   1, { 20,  19}, NoGate},
    {   2, { 20,  13}, NoGate},
    {   3, {  6,   6}, NoGate},
    {   4, { 19,  25}, NoGate},
    {   5, { 32,  15}, NoGate},
    {   6, {  4,  15}, { 30,  13}},
    {   7, { 36,  21}, { 19,  29}},
    {   8, { 15,  37}, { 35,  53}},
    {   9, { 15,  73}, { 33,  42}},
    {  10, { 19,  24}, NoGate},
    {  11, { 67,  24}, { 68,   4}},
    {  12, { 50,   8}, { 35,  20}},
    {  13, { 27,  32}, { 28,   8}},
    {  14, { 11,   9}, { 59,  18}},
    {  15, { 60,  23}, NoGate},
    {  16, { 33,  23}, NoGate},
    {  17, { 51,  38}, NoGate},
    {  18, { 37,   9}, { 33,  24}},
    {  19, { 39,  35}, { 25,  32}},
    {  20, { 39,  47}, NoGate},
    {  21, { 54,  12}, { 57,  22}},
    {  22, { 40,  32}, { 13,  49}},
    {  23, { 13,  54}, { 57,  10}},
    {  24, { 67,  14}, { 37,  63}},
    {  25, { 50,  65}, NoGate},
    {  26, { 21,  17}, { 40,  22}},
    {  27, { 66,  34}, { 53,  53}},
    {  28, { 66,  73}, { 19,  51}},
    {  29, { 37,  28}, { 15,   4}},
    {  30, {  6,  36}, { 50,  15}},
    {  31, { 66,  36}, { 32,  37}},
    {  32, { 24,  27}, { 25,   6}},
    {  33, { 33,  34}, { 42,  40}},
    {  34, { 64,  41}, {  9,  25}},
    {  35, {  8,  29}, NoGate},
    {  36, { 73,  29}, { 58,  55}},
    {  37, { 52,  59}, { 75,  59}},
    {  38, { 26,  37}, NoGate},
    {  39, { 55,  37}, { 74,  35}},
    {  40, { 64,  67}, NoGate},
    {  41, { 18,  67}, { 25,  31}},
    {  42, { 72,  38}, { 49,  49}},
    {  43, {  6,  51}, { 30,   4}},
    {  44, { 87,  27}, { 39,  20}},
    {  45, { 16,  39}, NoGate},
    {  46, { 70,  39}, { 51,  57}},
    {  47, { 38,  70}, { 26,  69}},
    {  48, { 17, 115}, { 74,  86}},
    {  49, {114, 112}, { 59,  51}},
    {  50, { 59,  96}, NoGate},
};
// clang-format on

} // namespace

// The size is one more than the last floor because the home map, floor 0, has a row too. Rows run
// from 0 to 50 without a gap, so a row's position equals its floor.
constexpr List<Point, LastFixedFloor + 1> TransPoint = Pick{Rows, &Row::arrival};
// Compare an entry with NoGate before using it as a position; floors 0 to 5, for example, have no
// gate.
constexpr List<Point, LastFixedFloor + 1> TreasureGatePoint = Pick{Rows, &Row::gate};

// The check covers only floors past the table, so the floor must be at least 0. A result of 0
// means there is no fixed arrival point.
int GetTransPointX(int floor_) {
    return floor_ > LastFixedFloor ? 0 : TransPoint[floor_].x;
}

int GetTransPointY(int floor_) {
    return floor_ > LastFixedFloor ? 0 : TransPoint[floor_].y;
}

std::int64_t CalcTransGold(int floor_) {
    return floor_ * GoldPerFloor;
}

std::int64_t CalcTranstone(int floor_) {
    // Adding 9 before the integer division rounds up: floors 1 to 10 cost 1 stone, floor 11 costs
    // 20 / 10 = 2, and floor 0 costs 9 / 10 = 0.
    return (floor_ + FloorsPerTranstone - 1) / FloorsPerTranstone;
}

std::int64_t CalcTransGems(int floor_) {
    // Follows the rounded stone count, so gems also rise in steps of ten floors: 5 for floor 10,
    // 10 for floor 11.
    return CalcTranstone(floor_) * GemsPerTranstone;
}

} // namespace Master
