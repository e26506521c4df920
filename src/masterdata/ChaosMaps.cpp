/*
 * Draws the layout for a deep floor and turns it into points and spawn rows. CalcMap picks a floor
 * type and an index within that type from the floor number; the getters pass the resulting MapInfo
 * through calcDataIndex to find the row that the layout columns share. Type and index are
 * therefore meaningful only as a pair.
 */
#include "masterdata/Chaos.hpp"

#include "engine/base/Debug.hpp"
#include "engine/base/Random.hpp"
#include "world/map/MapInfo.hpp"

namespace Master::Chaos {
namespace {

using Deepcall::MapInfo;
using Defines::FloorType;

constexpr int BossInterval = 5;
constexpr int LastNormalFloor = 75;
constexpr int LastFlameFloor = 85;
constexpr int LastIceFloor = 95;

constexpr FloorType PlainTypes[]{FloorType::Normal, FloorType::Flame, FloorType::Ice};
constexpr FloorType BossTypes[]{FloorType::NormalBoss, FloorType::FlameBoss, FloorType::IceBoss};

bool isBossFloor(int floorNo) {
    return floorNo % BossInterval == 0;
}

/// Each element has a stretch of floors to itself; below them all three mix.
View<FloorType> typesOn(int floorNo) {
    const FloorType* types = isBossFloor(floorNo) ? BossTypes : PlainTypes;
    // Floor 80 divides by 5 and lies between 76 and 85, so it gives FlameBoss alone; floor 96
    // gives all three plain types and floor 100 all three boss types.
    if (floorNo > LastIceFloor)
        return {types, std::size(PlainTypes)};
    const int stretch = floorNo <= LastNormalFloor ? 0 : floorNo <= LastFlameFloor ? 1 : 2;
    return {types + stretch, 1};
}

/// Every layout of the given types is equally likely.
void drawLayout(MapInfo& info, View<FloorType> types) {
    int layouts = 0;
    for (const FloorType type : types)
        layouts += FieldNum[type];
    // One number is drawn across the joined layouts and then reduced type by type: with 10, 10 and
    // 5 layouts, a draw of 13 becomes index 3 of the second type.
    info.pFieldIndex = Engine::Random::Range(0, layouts);
    for (const FloorType type : types) {
        info.pFieldType = type;
        if (info.pFieldIndex < FieldNum[type])
            return;
        info.pFieldIndex -= FieldNum[type];
    }
}

} // namespace

MapInfo CalcMap(int floor_no_) {
    MapInfo info;
    info.pFloorNo = floor_no_;
    // 0 % 5 is 0, so floor 0 would otherwise count as a boss floor.
    if (floor_no_ == 0) {
        Engine::Debug::Log("specified illegal floor no : {}", floor_no_);
        return info;
    }
    info.pIsBoss = isBossFloor(floor_no_);
    drawLayout(info, typesOn(floor_no_));
    return info;
}

int calcDataIndex(const MapInfo& info_) {
    // Types outside the deep floors fall back to row 0.
    if (info_.pFieldType < FloorType::Normal || info_.pFieldType > FloorType::IceBoss)
        return 0;
    int row = info_.pFieldIndex;
    for (int type = 0; type < static_cast<int>(info_.pFieldType); ++type)
        row += FieldNum[type];
    return row;
}

// Rewrites the caller's MapInfo: IceBoss on a floor not divisible by 5 becomes Ice, and later
// look-ups with it read the Ice rows too.
Point GetTransPointUp(MapInfo& info_) {
    if (info_.pFieldType == FloorType::IceBoss && !isBossFloor(info_.pFloorNo))
        info_.pFieldType = FloorType::Ice;
    return transPointUp[calcDataIndex(info_)];
}

Point GetTransPointDown(const MapInfo& info_) {
    return transPointDown[calcDataIndex(info_)];
}

Point GetTreasureGatePoint(const MapInfo& info_) {
    return treasureGatePoint[calcDataIndex(info_)];
}

View<SpawnRow> GetStones(const MapInfo& info_) {
    return Stones[calcDataIndex(info_)];
}

View<SpawnRow> GetTreasures(const MapInfo& info_) {
    return Treasures[calcDataIndex(info_)];
}

} // namespace Master::Chaos
