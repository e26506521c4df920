/*
 * Takes the party to another floor when its leader steps on a stair. The base class narrows
 * trigger events down to the leader, outside a map change; the down and up stairs then check the
 * other world, the leader's flag and the floor locks, pick an arrival cell and call walkTo. While
 * pFirstOnStair is set a stair does not act, and stepping off clears it, so a leader who stands on
 * a stair with the flag set is not sent on at once.
 */
#include "world/floor/TileTriggerStair.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/physics/Collider.hpp"
#include "masterdata/Chaos.hpp"
#include "ui/kit/Feedback.hpp"
#include "world/map/Travel.hpp"

namespace Deepcall {
namespace {

constexpr int FirstFloor = 1;
constexpr Master::Point FirstFloorEntrance{20, 19};
constexpr Master::Point HomeEntrance{50, 64};
// Two cells from the gate itself, which the floor's events place at {59, 21}.
constexpr Master::Point BeforeChaosGate{59, 23};

/// None for anybody else, and while the map is changing.
Hero* leaderOwning(const Collider& collider_) {
    const DirectorMain& director = DirectorMain::Instance();
    Hero* leader = director.pParty->GetLeader();
    return leader && &leader->Object() == &collider_.Object() && !director.IsChangingMap() ? leader : nullptr;
}

} // namespace

void TileTriggerStair::OnTriggerEnter(Collider& other_) {
    if (const Hero* leader = leaderOwning(other_))
        onLeaderEnter(*leader);
}

void TileTriggerStair::OnTriggerExit(Collider& other_) {
    Hero* leader = leaderOwning(other_);
    if (leader && !DirectorMain::Instance().pIsOtherMap)
        leader->pFirstOnStair = false;
}

void TileTriggerStair::walkTo(int floor_no_, Master::Point cell_) {
    Sounds::Play(Sound::UIFootSteps);
    TravelTo(floor_no_, cell_);
}

void TileTriggerDownStair::onLeaderEnter(const Hero& leader_) {
    const DirectorMain& director = DirectorMain::Instance();
    // Tested before the leader's flag, so the message comes even while that flag is set.
    if (director.pIsOtherMap)
        return Tell("この世界のダンジョンに用はない");
    if (leader_.pFirstOnStair)
        return;
    if (director.IsFloorDownLocked())
        return Tell(director.GetFloorDownLockMessage().value_or(""));
    if (GameData::Instance().pFloor != Floors::TreasureRoom)
        return moveCore();

    // The answer may come after the stair is gone, so the callback holds a Ref and tests it first.
    Ask("宝物庫から出ますか？", [self = Ref(this)] {
        if (self)
            self->moveCore();
    });
}

void TileTriggerDownStair::moveCore() const {
    const GameData& data = GameData::Instance();
    // The way out of the treasure room leads back to the saved floor and cell, not to the next
    // number.
    if (data.pFloor == Floors::TreasureRoom)
        return walkTo(data.pTreasureBackupFloorNo, {data.pTreasureBackupX, data.pTreasureBackupY});
    // Wages are due on the way down from floor 1, before the walk; if they cannot be paid, the
    // party stays.
    if (data.pFloor == FirstFloor && !DirectorMain::Instance().pParty->PayWages())
        return Tell("パーティメンバーに支払うゴールドが不足しています");
    walkTo(data.pFloor + 1, getArrival(data.pFloor + 1));
}

Master::Point TileTriggerDownStair::getArrival(int floor_no_) const {
    if (Floors::IsDeep(floor_no_))
        return GetArrivalCell(floor_no_);
    // Other fixed floors use the cell stored in the stair itself.
    return floor_no_ == FirstFloor ? FirstFloorEntrance : Master::Point{pXLoc, pYLoc};
}

void TileTriggerUpStair::onLeaderEnter(const Hero& leader_) {
    const DirectorMain& director = DirectorMain::Instance();
    if (director.pIsOtherMap || leader_.pFirstOnStair)
        return;
    if (director.IsFloorUpLocked())
        return Tell(director.GetFloorUpLockMessage().value_or(""));

    const int floor = GameData::Instance().pFloor - 1;
    if (floor == Floors::Home) {
        // Arriving home ends the expedition for the whole party, not just for the leader who
        // touched the stair.
        for (Hero* hero : director.pParty->GetHeroList())
            hero->EndExpedition();
    }
    walkTo(floor, getArrival(floor));
}

Master::Point TileTriggerUpStair::getArrival(int floor_no_) const {
    // Reads the map info of the floor being entered, not of the current one, so it must exist
    // before the walk.
    if (Floors::IsDeep(floor_no_))
        return Master::Chaos::GetTransPointDown(*GameData::Instance().GetMapInfo(floor_no_));
    if (floor_no_ == Floors::LastFixed)
        return BeforeChaosGate;
    return floor_no_ == Floors::Home ? HomeEntrance : Master::Point{pXLoc, pYLoc};
}

} // namespace Deepcall
