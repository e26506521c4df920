/*
 * Sets the status icons on each Update from the leader's buffs and food, the map's climate and
 * pSpawnUp. Without a leader they all keep their last state.
 */
#include "ui/hud/StatusIcons.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "creatures/buffs/BuffsForCreature.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"

namespace Deepcall {

void StatusIcons::Update() {
    const DirectorMain& director = DirectorMain::Instance();
    const Hero* leader = director.pParty->GetLeader();
    if (!leader)
        return;
    // A buff at level 0 counts as absent.
    const auto has = [leader](Buff::Type buff) { return leader->pBuffs->GetBuffLevel(buff) > 0; };

    for (const auto& [buff, icon] : pBuffIcons)
        SetShown(icon, has(buff));
    // Under its potion a climate's icon stays as it was.
    if (!has(Buff::Type::ColdPot))
        SetShown(pStatusFlame, director.pIsFlameMap);
    if (!has(Buff::Type::HotPot))
        SetShown(pStatusIce, director.pIsIceMap);
    // Food type 0 is a real food; a negative value means none.
    SetShown(pStatusFood, leader->pStatusBase->pFoodType >= 0);
    SetShown(pStatusSpawnUp, GameData::Instance().pSpawnUp > 0);
}

} // namespace Deepcall
