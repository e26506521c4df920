/*
 * Moves the party through the director's map jump, to a floor's arrival cell or to the cell where
 * it already stands.
 */
#include "town/Travel.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/Chaos.hpp"

namespace Deepcall {

void TravelTo(int floor_no_) {
    GameData& data = GameData::Instance();
    data.pFloor = floor_no_;
    // Deep floors take the cell from their own map data, the others from a table indexed by floor
    // number.
    const Master::Point cell = Floors::IsDeep(floor_no_) ? Master::Chaos::GetTransPointUp(*data.GetMapInfo(floor_no_))
                                                         : Master::TransPoint[floor_no_];
    DirectorMain::Instance().JumpMap(floor_no_, cell.x, cell.y, true, true, [] { GameData::Instance().Save(); });
}

void RebuildHome() {
    DirectorMain& director = DirectorMain::Instance();
    const glm::ivec2 cell = director.pParty->GetPartyMapPosition();
    director.JumpMap(Floors::Home, cell.x, cell.y, true, true);
}

} // namespace Deepcall
