/*
 * Places the chests of the floor being entered. On ordinary floors each row becomes a SpawnPoint,
 * whose record in the save decides between a closed chest, an emptied one and a new roll. The
 * treasure room works from the map info of the floor it was entered from, where its boxes are
 * drawn once and marked when opened. In both cases a delegate on the chest writes the opening
 * back.
 */
#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "world/map/MapInfo.hpp"
#include "world/objects/Treasures.hpp"
#include "world/spawn/ChestDraws.hpp"
#include "world/spawn/SpawnPoint.hpp"
#include "world/spawn/SpawnTreasures.hpp"

namespace Deepcall {
namespace {

using Master::Treasure::Type;

// Indexed by box number, in step with the type, colour and opened arrays of MapInfo.
constexpr Vec2 RoomCells[MapInfo::TreasureBoxNum]{{33, 5}, {36, 5}, {33, 8}, {36, 8},
                                                  {40, 5}, {43, 5}, {40, 8}, {43, 8}};
// The delegate keeps its own copy of the point, since the caller's is gone when the chest is
// opened. It passes on the kind so that the emptied chest can be shown again during the cool-down.
void placeClosed(Treasures& chests_, const SpawnPoint& point_, Type type_) {
    chests_.Add(type_, point_.GetCell())->pOnOpenDelegate = [point_](Treasure& chest) {
        point_.Vacate(static_cast<int>(chest.pType));
    };
}

} // namespace

void DirectorMain::spawnTreasures() {
    GameData& data = GameData::Instance();
    const int floor = data.pFloor;
    if (floor == Floors::TreasureRoom)
        return spawnTreasuresTreasureRoom();

    const bool deep = Floors::IsDeep(floor);
    for (const auto& row : deep ? Master::Chaos::GetTreasures(*data.GetMapInfo(floor)) : Spawn::Treasures[floor]) {
        const SpawnPoint point(SpawnPoint::Kind::Treasure, floor, {row.x, row.y}, row.coolTime);
        if (const auto waiting = point.FindOccupant()) {
            placeClosed(*pTreasures, point, Type{*waiting});
        } else if (const auto emptied = point.FindCooling()) {
            pTreasures->Add(Type{*emptied}, point.GetCell(), true);
        } else if (DrawPerMille() < row.chance) {
            // The kind is settled now and stored, so coming back finds the same chest instead of
            // drawing another.
            const Type type = deep ? DrawDeepChest(floor) : Type{row.kind};
            point.Occupy(static_cast<int>(type));
            placeClosed(*pTreasures, point, type);
        } else {
            // A lost roll starts the cool-down as well, or leaving and returning would roll again
            // at once.
            point.Vacate();
        }
    }
}

void DirectorMain::spawnTreasuresTreasureRoom() {
    GameData& data = GameData::Instance();
    const MapInfoPtr info = data.GetMapInfo(data.pTreasureBackupFloorNo);
    if (!info->pIsLottedTreasureBox)
        DrawRoomChests(*info);
    for (int box = 0; box < MapInfo::TreasureBoxNum; ++box) {
        if (info->bIsOpenedTreasureBox[box])
            continue;
        Treasure* chest =
            pTreasures->Add(info->pTreasureTypes[box], RoomCells[box], false, true, info->pTreasureColors[box]);
        chest->pOnOpenDelegate = [info, box](Treasure&) { info->bIsOpenedTreasureBox[box] = true; };
    }
}

} // namespace Deepcall
