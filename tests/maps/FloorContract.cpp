/*
 * Builds, mostly from the game's own tables, what the map tests expect of each map below ground.
 * AllFloorContracts takes the fixed floors, then the layouts of each deep field type, then a
 * treasure room written out by hand. Fixed and deep maps both start in withStairs, which sets
 * name, stairs, gate and lever cage. That must come first, because the camp depends on whether a
 * cage was found.
 */
#include "maps/FloorContract.hpp"

#include "world/floor/Levers.hpp"
#include "world/map/MapInfo.hpp"
#include "world/spawn/SpawnStones.hpp"
#include "world/spawn/SpawnTreasures.hpp"

#include <map>
#include <ostream>

namespace Deepcall::Testing {
namespace {

using Defines::FloorType;
using Kind = Master::Enemy::Type;

constexpr int FirstCampFloor = 6;

// A floor not listed leaves keyCarrier unset, and a key holder there is expected to show only the
// boss mark.
const std::map<int, Kind> KeyCarriers{
    {5, Kind::Bigpudy},   {9, Kind::Golem},       {10, Kind::SkeletonSoldier}, {15, Kind::OrcWarrior},
    {20, Kind::OrcLord},  {25, Kind::PetitDemon}, {30, Kind::DreadSpider},     {35, Kind::Lynx},
    {40, Kind::Gargoyle}, {45, Kind::Cyclops},    {50, Kind::FreshWall},
};

void addRows(FloorContract& floor, Master::View<Master::Chaos::SpawnRow> rows) {
    for (const auto& row : rows)
        floor.objects.push_back({row.x, row.y});
}

void addSwitch(FloorContract& floor, Point cell) {
    floor.objects.push_back(cell);
    // Replaces the whole list, so downStair must already be filled. The stair comes first and the
    // switch last, and the cage check starts its way back from the first entry.
    floor.caged = floor.downStair;
    floor.caged.push_back(cell);
}

FloorContract withStairs(FloorType type, int index, Point up, Points down, Point gate) {
    const MapInfo info{.pFieldType = type, .pFieldIndex = index};
    FloorContract floor{info.GetName(), up, {up}, std::move(down)};
    // A table entry of NoGate leaves the optional empty, which the map tests take as no gate to
    // check.
    if (gate != Master::NoGate)
        floor.gate = gate;
    for (const Lever& lever : Levers) {
        if (lever.type == type && lever.index == index)
            addSwitch(floor, lever.cell);
    }
    return floor;
}

void addStory(FloorContract& floor, int number) {
    if (number == 1) {
        floor.objects.push_back({30, 16});
        floor.open = {{29, 16}};
    } else if (number == 2) {
        floor.objects.push_back({14, 10});
        floor.open = {{12, 10}, {13, 10}, {13, 11}};
    } else if (number == 36) {
        floor.open = {{73, 31}, {11, 92}};
    } else if (number == Master::LastFixedFloor) {
        floor.open = Block({52, 8}, {66, 32});
        floor.caged.push_back({59, 30});
    }
}

FloorContract fixedFloor(int number) {
    // Floor 3 goes down at TransPoint[4], the very cell where floor 4 is entered. The last fixed
    // floor has no down stair.
    const Points down = number < Master::LastFixedFloor ? Points{Master::TransPoint[number + 1]} : Points{};
    FloorContract floor =
        withStairs(FloorType::ChaosRoad, number, Master::TransPoint[number], down, Master::TreasureGatePoint[number]);
    // Decided before addStory, whose extra caged cell on the last floor therefore does not cancel
    // the camp.
    floor.hasCamp = number >= FirstCampFloor && floor.caged.empty();
    addRows(floor, Spawn::Stones[number]);
    addRows(floor, Spawn::Treasures[number]);
    if (KeyCarriers.contains(number))
        floor.keyCarrier = KeyCarriers.at(number);
    addStory(floor, number);
    return floor;
}

FloorContract deepLayout(FloorType type, int index) {
    namespace Chaos = Master::Chaos;
    // One flat row number, found from type and index, addresses all the deep tables.
    const int row = Chaos::calcDataIndex({.pFieldType = type, .pFieldIndex = index});
    FloorContract floor =
        withStairs(type, index, Chaos::transPointUp[row], {Chaos::transPointDown[row]}, Chaos::treasureGatePoint[row]);
    floor.drawsMonsters = true;
    floor.hasCamp = floor.caged.empty();
    addRows(floor, Chaos::Stones[row]);
    addRows(floor, Chaos::Treasures[row]);
    return floor;
}

FloorContract treasureRoom() {
    const Points chests{{33, 5}, {36, 5}, {33, 8}, {36, 8}, {40, 5}, {43, 5}, {40, 8}, {43, 8}};
    // The chests are both obstacles and what the cage shuts off; the down stair is left out of
    // caged.
    return {.name = "treasure_room",
            .arrival = {38, 73},
            .downStair = {{38, 76}},
            .objects = chests,
            .caged = chests,
            .drawsMonsters = true};
}

} // namespace

// The suite takes its test names from this output, so names must be unique and hold only letters,
// digits and underscores.
void PrintTo(const FloorContract& floor, std::ostream* out) {
    *out << floor.name;
}

std::vector<FloorContract> AllFloorContracts() {
    std::vector<FloorContract> floors;
    for (int number = 1; number <= Master::LastFixedFloor; ++number)
        floors.push_back(fixedFloor(number));
    for (int type = 0; type < Master::Chaos::FieldNum.size(); ++type) {
        for (int index = 0; index < Master::Chaos::FieldNum[type]; ++index)
            floors.push_back(deepLayout(static_cast<FloorType>(type), index));
    }
    floors.push_back(treasureRoom());
    return floors;
}

} // namespace Deepcall::Testing
