/*
 * Init turns the director's spawn flags on, then splits by the current floor. Home gets balloons
 * over townspeople with news, a chance of new candidates and quests, and lights by town level.
 * Elsewhere the town's story moves on first, a treasure gate may follow from floor 6 on, and the
 * floor's own events run last, so they can still switch spawning off. What was drawn for a gate
 * stays in the floor's MapInfo, so a later entry shows the same gate.
 */
#include "world/floor/FloorEvents.hpp"

#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "masterdata/Chaos.hpp"
#include "masterdata/SW.hpp"
#include "world/floor/StoryProps.hpp"
#include "world/floor/TreasureGate.hpp"
#include "world/map/MapInfo.hpp"

namespace Deepcall {
namespace {

using NpcType = Master::Npc::Type;
using LightType = Master::TileLight::Type;

constexpr int FirstGateFloor = 6;
// Per mille.
constexpr int GateChance = 200;
constexpr int NewCandidateChance = 751;
constexpr int NewQuestChance = 501;

constexpr Threshold<TreasureGate::StoneColor> GateColors[]{
    {50, TreasureGate::Gold}, {200, TreasureGate::Blue}, {500, TreasureGate::Red}, {1000, TreasureGate::NoStone}};

struct HomeLight {
    int fromLevel;
    LightType type;
    Vec2 pos;
};

// clang-format off
constexpr HomeLight HomeLights[]{
    { 0, LightType::DungeonEnt, {48.5f, 39.5f}},
    { 0, LightType::DungeonEnt, {52.5f, 39.5f}},
    { 8, LightType::DungeonEnt, {55.5f, 36.8f}},
    { 8, LightType::DungeonEnt, {45.5f, 20.7f}},
    { 8, LightType::BarTable,   {38.5f, 20.6f}},
    { 8, LightType::BarTable,   {32.5f, 18.5f}},
    {10, LightType::DungeonEnt, {60,    12}},
};
// clang-format on

void drawTreasureGate(MapInfo& info_, bool has_place_) {
    // A floor without a cell ends as Absent without a roll. Otherwise 200 per mille is one chance
    // in five.
    const bool present = has_place_ && DrawPerMille() < GateChance;
    info_.pIsTreasureGate = present ? MapInfo::TreasureGate::Present : MapInfo::TreasureGate::Absent;
    info_.pTreasureGateColor = present ? DrawFrom(GateColors) : TreasureGate::NoStone;
    info_.pIsOpenedTreasureGate = info_.pIsLottedTreasureBox = false;
}

// The shopkeeper states named here decide alone; the bartender counts just in the remaining ones.
// While collecting, both resources must be in the bag, so having one gives false even if the
// bartender has appeared.
bool shopkeeperHasNews() {
    const auto carries = [](Master::Resource::Type type) {
        return GameData::Instance().FindItemInBag(Master::Item::Category::Resource, type) != nullptr;
    };
    switch (SW::Get(SW::Index::ShopkeeperStatus)) {
    case SW::Shopkeeper::BackToField:
    case SW::Shopkeeper::ForMakeStore:
    case SW::Shopkeeper::BuildedShop: return true;
    case SW::Shopkeeper::CollectShopRes:
        return carries(Master::Resource::Type::Iron) && carries(Master::Resource::Type::Stringy);
    default: return SW::Get(SW::Index::BartenderStatus) == SW::Bartender::Appeared;
    }
}

void beckonTownspeople() {
    if (shopkeeperHasNews())
        StoryProps::Beckon(NpcType::Shopkeeper);
    const std::int64_t carpenter = SW::Get(SW::Index::CarpenterStatus);
    if (carpenter == SW::Carpenter::BuildedShop2 || carpenter == SW::Carpenter::BuildedHouse)
        StoryProps::Beckon(NpcType::Carpenter);
    if (SW::Get(SW::Index::TransmageStatus) == SW::Transmage::Appeared)
        StoryProps::Beckon(NpcType::Transmage);
}

} // namespace

void FloorEvents::Init() {
    DirectorMain& director = DirectorMain::Instance();
    // Set before the early return, so a map entered before the game has started also gets all
    // three flags.
    director.pSpawnEnemies = director.pSpawnStones = director.pSpawnTreasures = true;
    if (SW::Get(SW::Index::GameStarted) == SW::Flag::Off)
        return;
    const int floor = GameData::Instance().pFloor;
    if (floor == Floors::Home)
        return enterHome();

    // Must come before enterFloor, which reads the same story switches.
    advanceTown();
    if (floor == Floors::TreasureRoom)
        director.pSpawnStones = false;
    if (floor >= FirstGateFloor)
        placeTreasureGate(floor);
    enterFloor(floor);
}

void FloorEvents::placeTreasureGate(int floor_no_) {
    // The floor's map info must exist by now; the gate's whole state is kept there.
    MapInfo& info = *GameData::Instance().GetMapInfo(floor_no_);
    const Master::Point cell =
        Floors::IsDeep(floor_no_) ? Master::Chaos::GetTreasureGatePoint(info) : Master::TreasureGatePoint[floor_no_];
    // Drawn once: afterwards the field is Present or Absent, and coming back does not roll again.
    if (info.pIsTreasureGate == MapInfo::TreasureGate::Undrawn)
        drawTreasureGate(info, cell != Master::NoGate);
    if (info.pIsTreasureGate != MapInfo::TreasureGate::Present)
        return;

    if (const GameObject* object = StoryProps::PlaceNpc(NpcType::TreasureGate, cell)) {
        TreasureGate& gate = *object->Get<TreasureGate>();
        gate.SetStones(info.pTreasureGateColor);
        // Restores a known state, so the doors stand open at once instead of sliding.
        if (info.pIsOpenedTreasureGate)
            gate.OpenDoor(false);
    }
}

void FloorEvents::enterHome() {
    GameData& data = GameData::Instance();
    beckonTownspeople();
    if (DrawPerMille() < NewCandidateChance)
        data.AdjustEmployHeroes();
    if (DrawPerMille() < NewQuestChance)
        data.AddQuestBoard();
    // Lights add up as the level rises: level 8 places the first six, level 10 all seven.
    for (const HomeLight& light : HomeLights) {
        if (data.pFieldLevel >= light.fromLevel)
            StoryProps::PlaceLight(light.type, light.pos);
    }
}

} // namespace Deepcall
