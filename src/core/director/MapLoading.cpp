/*
 * Empties the old map and loads the next, which is a treasure room, a dungeon floor or the home.
 * Each load follows the same order: map type, map data, grass, light, party position, residents.
 * Later steps rely on earlier ones, since stair checks read the loaded map and the drawing order
 * reads the heroes' positions.
 */
#include "core/DirectorMain.hpp"

#include "combat/skills/Skills.hpp"
#include "combat/weapons/Weapons.hpp"
#include "core/Floors.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Logs.hpp"
#include "core/state/GameData.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "creatures/overlays/Damages.hpp"
#include "engine/render/Camera.hpp"
#include "town/npc/Npcs.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "world/floor/FloorInfo.hpp"
#include "world/floor/TileLights.hpp"
#include "world/home/Lockdowns.hpp"
#include "world/map/MapInfo.hpp"
#include "world/map/MapLoader.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/FieldTrees.hpp"
#include "world/objects/Stones.hpp"
#include "world/objects/Treasures.hpp"

namespace Deepcall {
namespace {

constexpr const char* DungeonBundle = "dungeon";
constexpr const char* FieldBundle = "field";
constexpr Master::Point TreasureRoomEntrance{38, 73};

} // namespace

void DirectorMain::clearMap() {
    pEnemies->Clear();
    pStones->Clear();
    pFieldTrees->Clear();
    pTreasures->Clear();
    pDrops->Clear();
    pEffects->Clear();
    pSkills->Clear();
    pWeapons->Clear();
    pDamages->Clear();
    pLogs->Clear();
    pTileLights->Clear();
    pFloorInfo->Hide();

    // These belong to the floor being left. A lock that stayed behind would bar the stairs of the
    // next floor.
    mFloorDownLock = mFloorUpLock = {};
    mIsRareBattle = mIsSpecialBattle = false;
    pCanvasControl->ResetBattleUI();
    // The zero vector makes the camera follow the leader again.
    mCameraLookup = {};
    mCameraMove.Kill();
    mVerusituLook = false;
}

void DirectorMain::loadTreasureRoom(int xloc_, int yloc_) {
    setMapType(false, false);
    pMapLoader->Load(DungeonBundle, "treasure_room", false, true);
    pFieldGrass->SetActive(false);
    adjustLight();
    // One zero coordinate is enough to choose the entrance: (0, 0) and (5, 0) both lead to (38,
    // 73).
    const Master::Point cell = xloc_ != 0 && yloc_ != 0 ? Master::Point{xloc_, yloc_} : TreasureRoomEntrance;
    pParty->SetPartyMapPosition(cell.x, cell.y);
    reloadResidents();
    pFloorInfo->Show(Floors::TreasureRoom, false, GameData::Instance().pTreasureBackupFloorNo);
}

// Stops short of residents, effects and the floor banner, which loadDungeonFloor adds, because the
// debug start calls this directly.
void DirectorMain::LoadDungeon(int floor_no_, int xloc_, int yloc_) {
    using enum Defines::FloorType;
    const MapInfoPtr info = GameData::Instance().GetMapInfo(floor_no_);
    // A boss floor counts as its element too. Any other field type sets neither flag and gives a
    // normal map.
    setMapType(info->pFieldType == Flame || info->pFieldType == FlameBoss,
               info->pFieldType == Ice || info->pFieldType == IceBoss);
    pMapLoader->Load(DungeonBundle, info->GetName(), Floors::IsDeep(floor_no_), false);
    pFieldGrass->SetActive(false);
    adjustLight();
    placeParty(xloc_, yloc_);
}

void DirectorMain::loadDungeonFloor(int floor_no_, int xloc_, int yloc_) {
    LoadDungeon(floor_no_, xloc_, yloc_);
    reloadResidents();
    // The flags are current here, as LoadDungeon has just set them.
    if (!pIsNormalMap)
        pEffects->Appear(pIsFlameMap ? Master::Effect::Type::MapFlame : Master::Effect::Type::MapIce, {},
                         &pCamera->Object());
    const int deepest = GameData::Instance().pMaxFloor;
    // The second argument marks a floor deeper than any recorded: with a record of 12 it is true
    // for floor 13 and false for floor 12.
    pFloorInfo->Show(floor_no_, deepest < floor_no_, deepest);
}

void DirectorMain::loadHome(int xloc_, int yloc_) {
    GameData::Instance().ClearMapAndChaos();
    loadHomeGround();
    spawnTrees();
    // Before placeParty, so that a revived hero is there to be placed.
    reviveFirstHero();
    placeParty(xloc_, yloc_);
    reloadResidents();
}

void DirectorMain::loadHomeGround() {
    setMapType(false, false);
    pMapLoader->Load(FieldBundle, "field", false, false);
    pFieldGrass->SetActive(true);
    // The world is paused during the reveal, which would otherwise show the home in the dungeon's darkness.
    adjustLight();
}

// The three flags are set together, so that pIsNormalMap cannot disagree with the other two.
void DirectorMain::setMapType(bool flame_, bool ice_) {
    pIsFlameMap = flame_;
    pIsIceMap = ice_;
    pIsNormalMap = !flame_ && !ice_;
}

bool DirectorMain::isStair(int xloc_, int yloc_) const {
    // Cells count rows from the opposite edge to world positions: on a map 100 rows high, row 31
    // becomes 100 - 31 - 1 = 68.
    return pMapLoader->CheckHitStair(ReverseYPos(Vec2(xloc_, yloc_)));
}

void DirectorMain::placeParty(int xloc_, int yloc_) {
    // A party without a leader is still given its position.
    if (const auto leader = pParty->GetLeader())
        leader->pFirstOnStair = isStair(xloc_, yloc_);
    pParty->SetPartyMapPosition(xloc_, yloc_);
}

void DirectorMain::reloadResidents() {
    pNpcs->ReloadFloor();
    pLockdowns->ReloadFloor();
    // Last, because it numbers the residents just reloaded together with the trees and the heroes.
    adjustOrder();
}

void DirectorMain::reviveFirstHero() {
    if (!pParty->IsAlive(GameData::FirstHeroId))
        GameData::Instance().ResurectHero(GameData::FirstHeroId);
}

} // namespace Deepcall
