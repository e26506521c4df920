/*
 * Decides once for each map record whether a dragon camp is there, and if so sets it up. The draw
 * fills the record's shop lists, the map's camp rows become dragons, furniture and the hole, and
 * the camp is then enabled on the map.
 */
#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "town/npc/Npcs.hpp"
#include "world/map/MapInfo.hpp"
#include "world/map/MapLoader.hpp"
#include "world/map/PosDir.hpp"
#include "world/objects/Stones.hpp"
#include "world/spawn/CampDraws.hpp"

namespace Deepcall {
namespace {

using NpcType = Master::Npc::Type;
using enum Defines::Direction;

constexpr int CampOneIn = 10;

struct Camper {
    NpcType type;
    Defines::Direction facing;
};

/// By the tile of the map's camp layer. The tile after the last is the dragon hole.
// clang-format off
constexpr Camper Campers[]{
    {NpcType::EarthDragon1, Down}, {NpcType::EarthDragon1, Left}, {NpcType::EarthDragon1, Right},
    {NpcType::EarthDragon2, Down}, {NpcType::EarthDragon2, Left}, {NpcType::EarthDragon2, Right},
    {NpcType::EarthDragon3, Down}, {NpcType::EarthDragon3, Left}, {NpcType::EarthDragon3, Right},
    {NpcType::Bed, Down}, {NpcType::Lamp, Down},
};
// clang-format on
constexpr int HoleTile = std::ssize(Campers);

} // namespace

void DirectorMain::spawnCamp() {
    GameData& data = GameData::Instance();
    const MapInfoPtr info = data.GetMapInfo(data.pFloor);
    // The exchange stands first so that the record is marked as drawn whatever follows, even on a
    // map without camp rows. Later calls for that record stop here, which also keeps
    // DrawDragonShop from appending its stock twice. The draw itself passes for 0 alone, one time
    // in ten.
    if (std::exchange(info->pIsLottedCamp, true) || pMapLoader->pCampDragon.empty() || Random::Range(0, CampOneIn) != 0)
        return;

    DrawDragonShop(*info, data.pFloor, pIsFlameMap, pIsIceMap);
    for (const CampRow& row : pMapLoader->pCampDragon) {
        // The table has eleven campers, tiles 0 to 10, so the hole is tile 11. A tile outside 0 to
        // 11 places nothing.
        if (row.tile == HoleTile)
            pStones->Add(DrawDragonHole(pIsFlameMap, pIsIceMap), Vec2(row.x, row.y))->pIsDragonHole = true;
        else if (row.tile >= 0 && row.tile < HoleTile)
            pNpcs->Add(Campers[row.tile].type, PosDir(row.x, row.y, Campers[row.tile].facing));
    }
    pMapLoader->EnableDragonCamp();
}

} // namespace Deepcall
