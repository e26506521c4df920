/*
 * Holds the fixed content of the deep-floor layouts and publishes it as columns. One private table
 * has a row per layout, and the columns after it split that table by field. The rows carry no
 * kind, so position alone ties a row to its layout: the groups follow the order of
 * Defines::FloorType from Normal to IceBoss, and calcDataIndex turns a floor type and a layout
 * number into that position. A row inserted in the middle shifts the rows after it in all five
 * columns.
 */
#include "masterdata/Chaos.hpp"

#include "masterdata/Resource.hpp"
#include "masterdata/Table.hpp"
#include "masterdata/Treasure.hpp"

namespace Master::Chaos {
namespace {

constexpr int StoneChance = 900;
constexpr int ChestChance = 800;
constexpr int CoolTime = 10000;

// The kind is cast to int because SpawnRow also carries Treasure::Type, so the number has meaning
// only with the column it came from: Resource::Type in Stones, Treasure::Type in Treasures.
// iron(20, 55) becomes {900, Iron, 20, 55, 10000}.
constexpr SpawnRow iron(int x, int y) {
    return {StoneChance, static_cast<int>(Resource::Type::Iron), x, y, CoolTime};
}

constexpr SpawnRow mushroom(int x, int y) {
    return {StoneChance, static_cast<int>(Resource::Type::ChaosMushroom), x, y, CoolTime};
}

constexpr SpawnRow chest(int x, int y) {
    return {ChestChance, static_cast<int>(Treasure::Type::N51), x, y, CoolTime};
}

// The table has 10 Normal, 10 NormalBoss, 10 Flame, 5 FlameBoss, 5 Ice and 2 IceBoss rows. Counted
// from 0, Flame therefore starts at row 20, and its third layout, with the gate at {63, 41}, is
// row 22. The group sizes must agree with FieldNum, or calcDataIndex lands in a neighbouring
// group.
struct Row {
    // NoGate fills this field where a layout has no gate, which keeps the column aligned with the
    // others.
    Point gate;
    Point up;
    Point down;
    std::initializer_list<SpawnRow> stones;
    std::initializer_list<SpawnRow> chests;
};

// clang-format off
constexpr Row Rows[]{
  // gate      up        down      stones, chests
    // Normal
    {{46, 32}, {37, 74}, {26, 20}, {}, {chest(49, 34)}},
    {{ 9, 37}, {43, 39}, {28, 62}, {iron(20, 55)}, {}},
    {NoGate,   {37, 33}, {37, 64}, {iron(41, 48)}, {chest(11, 40), chest(63, 40)}},
    {{51, 37}, {15, 67}, {66, 36}, {iron(25, 50), mushroom(23, 54)}, {}},
    {{21, 65}, {11,  6}, {18, 69}, {mushroom(47, 35), mushroom(12, 39)}, {chest(31, 49)}},
    {{55, 19}, {55, 63}, {55, 21}, {iron(30, 35), mushroom(42, 42)}, {}},
    {NoGate,   {38, 70}, {38,  7}, {}, {}},
    {{67, 10}, { 6,  7}, {57, 62},
     {iron(18, 40), iron(39, 41), iron(74, 23), mushroom(24, 26), mushroom(63, 33)}, {chest(47, 33)}},
    {{44, 52}, {66, 70}, {24, 25}, {iron(24, 38), mushroom(48, 50)}, {chest(13, 46), chest(58, 31)}},
    {{33, 58}, {44, 40}, {22, 17},
     {iron(31, 16), iron(12, 41), iron(20, 49), iron(42, 75), iron(49, 66), iron(71, 37), iron(38, 35),
      mushroom(55, 24), mushroom(37, 64)},
     {chest(30, 58), chest(51, 64), chest(37, 39)}},
    // NormalBoss
    {NoGate,   {21, 42}, {62, 42}, {}, {}},
    {NoGate,   {10, 42}, {62, 42}, {}, {}},
    {NoGate,   {38, 64}, {38, 12}, {}, {}},
    {{23, 56}, {39, 20}, {39, 73}, {}, {}},
    {{48, 23}, {61, 50}, {19, 13}, {}, {}},
    {{51, 20}, {16, 56}, {62, 62}, {}, {}},
    {{17, 19}, {36, 65}, {55,  9}, {}, {}},
    {{23,  5}, {68, 10}, {44, 27}, {}, {}},
    {NoGate,   {73, 42}, {20, 42}, {}, {}},
    {NoGate,   {73, 42}, {11, 42}, {}, {}},
    // Flame
    {NoGate,   {20, 66}, {19,  5}, {}, {}},
    {{59, 23}, {19, 18}, {66, 58}, {}, {chest(13, 48)}},
    {{63, 41}, {64, 44}, {10, 19}, {iron(47, 19), iron(34, 30), iron(20, 69)}, {chest(24, 73)}},
    {{19, 20}, {56, 10}, {47, 75}, {iron(48, 35), iron(10, 60), iron(40, 67)}, {chest(54, 44), chest(13, 47)}},
    {{34, 23}, { 5, 39}, {16, 70}, {}, {chest(46, 67)}},
    {{37,  6}, {30, 22}, {22, 69},
     {iron(62, 17), iron(71, 25), iron(5, 34), iron(20, 47), iron(31, 50), iron(58, 52)},
     {chest(32, 9), chest(17, 53)}},
    {{40, 24}, {67, 68}, {11, 23}, {iron(48, 18), iron(17, 49)}, {chest(52, 17), chest(22, 53)}},
    {{33, 24}, {14, 18}, {64, 61}, {iron(71, 38), iron(71, 52)}, {chest(40, 50)}},
    {NoGate,   {30, 70}, {36, 14}, {iron(19, 18), iron(59, 27), iron(64, 34)}, {chest(19, 46)}},
    {{29, 18}, {13, 43}, {61, 67}, {iron(46, 30), iron(54, 57)}, {}},
    // FlameBoss
    {NoGate,   {35, 70}, {35, 20}, {}, {}},
    {NoGate,   {12, 37}, {74, 37}, {}, {}},
    {NoGate,   {48, 10}, {46, 75}, {}, {}},
    {{39, 16}, {17, 66}, {66, 13}, {}, {}},
    {NoGate,   {37, 13}, {37, 72}, {}, {}},
    // Ice
    {{24, 15}, { 9,  8}, {53, 38}, {}, {}},
    {{27, 12}, {20, 63}, {70, 33}, {iron(54, 35), iron(48, 55)}, {chest(44, 63)}},
    {NoGate,   {27,  9}, {47, 72}, {iron(41, 28)}, {}},
    {{54, 70}, {63, 22}, {62, 74},
     {iron(8, 46), iron(29, 57), iron(9, 73), iron(32, 34)}, {chest(15, 39), chest(13, 74)}},
    {NoGate,   {36, 10}, {37, 73}, {}, {}},
    // IceBoss
    {NoGate,   {39, 14}, {39, 63}, {}, {}},
    {NoGate,   { 9, 55}, {54,  9}, {iron(20, 19)}, {}},
};
// clang-format on

} // namespace

constexpr PerLayout<Point> treasureGatePoint = Pick{Rows, &Row::gate};
constexpr PerLayout<Point> transPointUp = Pick{Rows, &Row::up};
constexpr PerLayout<Point> transPointDown = Pick{Rows, &Row::down};
// Each view points into a list held by Rows and copies no elements; it stays valid because Rows
// and the arrays behind its lists have static storage. An empty list gives a view of size 0, whose
// operator[] throws for any row.
constexpr PerLayout<View<SpawnRow>> Stones = Pick{Rows, &Row::stones};
constexpr PerLayout<View<SpawnRow>> Treasures = Pick{Rows, &Row::chests};

} // namespace Master::Chaos
