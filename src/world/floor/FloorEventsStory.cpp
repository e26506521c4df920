/*
 * Sets up what particular floors need when they are entered. enterFloor looks for a lever first,
 * then goes to the floor's own scene. The scenes read story switches to choose what to show, and
 * some move a switch on themselves. The rescue on floor 2 spans two moments: entry locks the
 * stairs and adds a slime, and that slime's death delegate moves the story on.
 */
#include "world/floor/FloorEvents.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "masterdata/SW.hpp"
#include "ui/dialogs/CanvasTalk.hpp"
#include "ui/kit/Feedback.hpp"
#include "world/floor/CaosGate.hpp"
#include "world/floor/Levers.hpp"
#include "world/floor/StoryProps.hpp"
#include "world/map/MapInfo.hpp"
#include "world/objects/Treasures.hpp"

namespace Deepcall {
namespace {

using namespace StoryProps;
using SW::Index;
using NpcType = Master::Npc::Type;
using LightType = Master::TileLight::Type;

constexpr int EntranceFloor = 1;
constexpr int RescueFloor = 2;
constexpr int TransmageFloor = 6;
constexpr int ArcherFloor = 16;

// A deep floor is looked up just when it is a boss floor, a fixed floor in any case. A floor whose
// type and index match no row gets no lever.
void placeLever(const MapInfo& info_) {
    if (Floors::IsDeep(info_.pFloorNo) && !info_.pIsBoss)
        return;
    for (const Lever& lever : Levers) {
        if (lever.type == info_.pFieldType && lever.index == info_.pFieldIndex)
            PlaceNpc(NpcType::Switch, lever.cell);
    }
}

// Entering with a lit lantern sets the switch, and from then on the hint stays away. Until then,
// each entry with an unlit lantern repeats it.
void teachLantern() {
    const GameData& data = GameData::Instance();
    if (!data.pHasLanternNormal)
        return;
    if (data.pLanternOn)
        SW::Set(Index::FirstLantern, SW::Flag::On);
    else if (SW::Get(Index::FirstLantern) != SW::Flag::On)
        Tell("ランタンをつけてみよう");
}

void enterEntranceHall() {
    teachLantern();
    // The entry that moves the priest from None to Appeared places no light; the light comes with
    // the next entry.
    const std::int64_t priest = SW::Get(Index::PriestStatus);
    if (priest == SW::Priest::Appeared || priest == SW::Priest::Idle)
        PlaceLight(LightType::Priest, {30.14f, 23.13f});
    else if (priest == SW::Priest::None && SW::Get(Index::ShopkeeperStatus) >= SW::Shopkeeper::BackToField)
        SW::Set(Index::PriestStatus, SW::Priest::Appeared);
    PlaceLight(LightType::DungeonEnt, {18.77f, 27.36f});
    PlaceLight(LightType::DungeonEnt, {22.28f, 27.36f});
}

// The locks of beginRescue are released before the new ones are set. Both ways stay shut, now with
// a hint to talk to the rescued person.
void finishRescue(Enemy& /*slime_*/) {
    DirectorMain& director = DirectorMain::Instance();
    SW::Set(Index::ShopkeeperStatus, SW::Shopkeeper::Helped);
    director.FloorUpUnlock();
    director.FloorDownUnlock();
    director.FloorUpLock("助けた人の話を聞いてみよう");
    director.FloorDownLock("助けた人の話をきいてみよう");
    Beckon(NpcType::Shopkeeper);
}

void beginRescue(DirectorMain& director_) {
    const std::string reason = "誰かが助けを求めているようだ";
    director_.FloorUpLock(reason);
    director_.FloorDownLock(reason);
    director_.pCanvasTalk->Message("た、たすけて、だれか！たすけてくれーー！", "？？？");
    if (Enemy* slime = director_.pEnemies->Add(Master::Enemy::Type::Slime, {13, 10}, 1, false, false, false))
        slime->pOnDeadDelegate = finishRescue;
}

void enterRescueFloor() {
    DirectorMain& director = DirectorMain::Instance();
    switch (SW::Get(Index::ShopkeeperStatus)) {
    case SW::Shopkeeper::None: beginRescue(director); break;
    case SW::Shopkeeper::Helped: director.FloorDownLock("地上のマクビスに会いにいこう"); break;
    default: return;
    }
    // Reached with the status None or Helped; in other states the return above leaves the spawn
    // flags as Init set them.
    director.pSpawnEnemies = director.pSpawnStones = false;
}

/// The whole crystal holds the gate shut.
void placeCrystal(bool whole_, CaosGate* gate_) {
    PlaceNpc(whole_ ? NpcType::GateCristal : NpcType::GateCristalBroken, {59, 25});
    PlaceLight(whole_ ? LightType::GateCristal : LightType::GateCristalBroken, {59.5f, 96});
    // The doors stand in place at once, without slide, sound or shake.
    if (gate_)
        whole_ ? gate_->CloseDoor(false) : gate_->OpenDoor(false);
}

void enterChaosGateFloor() {
    const GameObject* gate = PlaceNpc(NpcType::CaosGate, {59, 21});
    PlaceLight(LightType::CaosGateCenter, {59.5f, 100.22f});
    PlaceLight(LightType::CaosGateEye, {59.5f, 102.4f});

    const std::int64_t story = SW::Get(Index::VerusituStatus);
    // Within this range, Complete gives the whole crystal and closed doors, the other values the
    // broken one and open doors. Outside it no crystal is placed and the doors are left alone.
    if (story >= SW::Verusitu::None && story <= SW::Verusitu::Complete)
        placeCrystal(story == SW::Verusitu::Complete, gate ? gate->Get<CaosGate>() : nullptr);
    if (story == SW::Verusitu::Appeared) {
        // The shift by 2 in y starts from the position that the cell gave the object, so it must
        // follow the placing.
        if (GameObject* verusitu = PlaceNpc(NpcType::Verusitu, {59, 11}))
            verusitu->SetPosition(verusitu->Position() - Vec2{0, 2});
    }
    DirectorMain::Instance().pTreasures->AddCustom(Treasure::ImageType::Blue, Treasure::CustomType::ChaosGate, {54, 29},
                                                   SW::Get(Index::GettedGateTranstone) != SW::Flag::Off);
}

} // namespace

void FloorEvents::enterFloor(int floor_no_) {
    placeLever(*GameData::Instance().GetMapInfo(floor_no_));
    switch (floor_no_) {
    case EntranceFloor: return enterEntranceHall();
    case RescueFloor: return enterRescueFloor();
    case TransmageFloor:
        // Moves on from None alone, so a later state is not thrown back when the floor is entered
        // again.
        if (SW::Get(Index::TransmageStatus) == SW::Transmage::None)
            SW::Set(Index::TransmageStatus, SW::Transmage::Appeared);
        return;
    case ArcherFloor: return UnlockJob(Master::Hero::Job::Archer);
    case Floors::LastFixed: return enterChaosGateFloor();
    default: return;
    }
}

} // namespace Deepcall
