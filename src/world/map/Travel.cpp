/*
 * Moves the party through the director's map jump. Both forms of TravelTo record the new floor and
 * save, while RebuildHome does neither.
 */
#include "world/map/Travel.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/Chaos.hpp"

namespace Deepcall {

Master::Point GetArrivalCell(int floor_no_) {
    // A deep floor takes the point from its own map info; the fixed floors have theirs in a table
    // indexed by floor number.
    if (Floors::IsDeep(floor_no_))
        return Master::Chaos::GetTransPointUp(*GameData::Instance().GetMapInfo(floor_no_));
    return Master::TransPoint[floor_no_];
}

void TravelTo(int floor_no_, Master::Point cell_) {
    // The floor changes at once, before the jump, but the save waits for the jump's callback.
    GameData::Instance().pFloor = floor_no_;
    DirectorMain::Instance().JumpMap(floor_no_, cell_.x, cell_.y, true, true, [] { GameData::Instance().Save(); });
}

void TravelTo(int floor_no_) {
    TravelTo(floor_no_, GetArrivalCell(floor_no_));
}

void RebuildHome() {
    DirectorMain& director = DirectorMain::Instance();
    const glm::ivec2 cell = director.pParty->GetPartyMapPosition();
    director.JumpMap(Floors::Home, cell.x, cell.y, true, true);
}

} // namespace Deepcall
