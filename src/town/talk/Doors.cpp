/*
 * Handles the dungeon's cage switch and the locked treasure gate. Talking to the gate checks the
 * floor's map info, then the key that matches the gate's colour, then asks; a yes starts a second
 * script that opens the door and jumps to the treasure room. The way back is stored in GameData
 * before the jump.
 */
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Party.hpp"
#include "town/Bags.hpp"
#include "town/npc/Npc.hpp"
#include "town/talk/Conversations.hpp"
#include "town/talk/Script.hpp"
#include "world/floor/TreasureGate.hpp"
#include "world/map/MapInfo.hpp"
#include "world/map/MapLoader.hpp"

namespace Deepcall {
namespace {

using Master::Resource::Type;

constexpr float SwitchFrameSeconds = 0.1f;

// A gate's colour number is its row in Locks: 0 is white and 3 is gold. A new colour needs a row
// at its own number.
struct Lock {
    Type key;
    const char* title;
};

/// By the colour of the gate's stones.
constexpr Master::List<Lock, 4> Locks{{
    {Type::TreasureKeyWhite, "宝物庫 【白】"},
    {Type::TreasureKeyRed, "宝物庫 【赤】"},
    {Type::TreasureKeyBlue, "宝物庫 【青】"},
    {Type::TreasureKeyGold, "宝物庫 【金】"},
}};

void enterTreasureRoom(Type key_) {
    DirectorMain& director = DirectorMain::Instance();
    GameData& data = GameData::Instance();
    const glm::ivec2 cell = director.pParty->GetPartyMapPosition();
    // The opened mark and the backup of the floor and cell have to be written before pFloor is
    // overwritten below, or they would describe the treasure room.
    data.GetCurrentMapInfo()->pIsOpenedTreasureGate = true;
    data.pIsTreasureRoom = true;
    data.pTreasureBackupFloorNo = data.pFloor;
    data.pTreasureBackupX = cell.x;
    data.pTreasureBackupY = cell.y;
    data.pNeedTreasureEnemyLotting = true;
    data.pFloor = Floors::TreasureRoom;
    // The key is taken in the jump's callback and saved right after, so the save holds both the
    // visit and the spent key.
    director.JumpMap(Floors::TreasureRoom, 0, 0, true, true, [key_] {
        Bags::Take(key_);
        GameData::Instance().Save();
    });
}

void openTreasureGate(Npc& npc_, Type key_) {
    Script(npc_)
        .Pause()
        .Wait(0.2f)
        .Do([&npc_] { npc_.Object().Get<TreasureGate>()->OpenDoor(true); })
        .Wait(7)
        .Resume()
        .Do([key_] { enterTreasureRoom(key_); })
        .Play();
}

} // namespace

void ThrowSwitch(Npc& npc_) {
    const std::vector<std::string> cells{"D1", "D2", "D3", "D4"};
    // Four frames of 0.1 seconds each, so the cages go about 0.4 seconds after the switch is
    // thrown.
    npc_.GetAtlasAnim()->Play(cells, std::vector(cells.size(), SwitchFrameSeconds), false,
                              [](AtlasAnim&) { DirectorMain::Instance().pMapLoader->RemoveAllCage(true); });
}

void TalkToTreasureGate(Npc& npc_) {
    GameData& data = GameData::Instance();
    const MapInfoPtr floor = data.GetCurrentMapInfo();
    if (floor->pIsTreasureGate != MapInfo::TreasureGate::Present || floor->pIsOpenedTreasureGate)
        return;

    const Lock& lock = Locks[npc_.Object().Get<TreasureGate>()->GetColor()];
    if (!Bags::Hold(lock.key))
        return Script(npc_).Say(lock.title, {"この扉に合う鍵を持っていないようです"}).Play();
    Script(npc_)
        .Ask(lock.title, {"この扉に合う鍵を持っているようです。扉を空けて中に入りますか？"},
             [&npc_, key = lock.key] { openTreasureGate(npc_, key); })
        .Play();
}

} // namespace Deepcall
