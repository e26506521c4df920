/*
 * Copies a hero's status into a tile, with HP and MP turned into gauge shares. The tile keeps the
 * hero's id, not the status, so later changes need another SetHero; FindHeroEntry finds the tile
 * by that id.
 */
#include "ui/screens/HeroPanel.hpp"

#include "creatures/CreatureStatus.hpp"
#include "masterdata/Hero.hpp"
#include "ui/kit/Roster.hpp"

#include <fmt/core.h>

namespace Deepcall {

void HeroPanel::SetHero(const CreatureStatus& status_, bool leader_) {
    pHeroID = status_.id;
    Roster::ShowStanding(*pHeroImage, status_);
    pHeroName->pText = status_.pName;
    pJobName->pText = Master::Hero::LocNames[status_.pType];
    pLevel->pText = fmt::format("Lv.{}", status_.pLevel);
    pGageHP->SetValue(Roster::Share(status_.pHp, status_.pMaxHp));
    pGageMP->SetValue(Roster::Share(status_.pMp, status_.pMaxMp));
    pLeaderBadge->SetActive(leader_);
}

} // namespace Deepcall
