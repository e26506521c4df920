/*
 * Lists the candidates for hire, shows the selected one in detail, and handles holding and hiring.
 * RedrawWithSelect rebuilds all rows from GameData and clears the selection. A changed hold
 * repaints only the stars and the count, so the selected row stays, whereas hiring rebuilds the
 * list.
 */
#include "ui/screens/CanvasHeroEmploy.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "creatures/CreatureStatus.hpp"
#include "masterdata/Hero.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/Roster.hpp"
#include "ui/screens/HeroPanel.hpp"

#include <fmt/core.h>

namespace Deepcall {

void CanvasHeroEmploy::Show() {
    open();
    Redraw();
}

void CanvasHeroEmploy::RedrawWithSelect(std::int64_t id_) {
    mSelectedHeroID = 0;
    pButtonEmploy->pInteractable = false;
    pDetail->Clear();
    pList->Clear();
    for (const CreatureStatusPtr& candidate : GameData::Instance().GetEmployStatusList())
        addLine(*candidate);
    // Walks the rows to paint their stars, so it has to follow the loop that adds them.
    redrawHolds();
    if (id_ != 0)
        SelectHero(id_);
}

void CanvasHeroEmploy::SelectHero(std::int64_t id_) {
    const GameData& data = GameData::Instance();
    Sounds::Play(Sound::UISelect);
    mSelectedHeroID = id_;
    // With a fee of 100, 99 gold leaves the button off and 100 turns it on.
    pButtonEmploy->pInteractable = data.pGold >= HiringFee;
    if (const auto* line = FindHeroEntry<HeroEmployLine>(*pList, id_))
        pList->Select(*line);

    if (const CreatureStatusPtr candidate = data.GetEmployStatusList(id_)) {
        // Works on a copy, so that the pane shows full HP and MP while the candidate's own values
        // stay as they are.
        CreatureStatus rested = *candidate;
        rested.pHp = rested.pMaxHp;
        rested.pMp = rested.pMaxMp;
        pDetail->RedrawDetail(rested, rested);
    }
}

void CanvasHeroEmploy::PushedStar(std::int64_t id_) {
    if (HeroDetail::ToggleHold(id_))
        redrawHolds();
}

void CanvasHeroEmploy::OnClickEmploy() {
    GameData& data = GameData::Instance();
    // Checked before the gold is touched, so a selection that is no longer on the list costs
    // nothing.
    if (!data.GetEmployStatusList(mSelectedHeroID))
        return;
    if (data.pGold < HiringFee)
        return Feed("お金が不足しています");

    Sounds::Play(Sound::UIDone);
    data.pGold -= HiringFee;
    // Has to run before Redraw, which resets mSelectedHeroID to 0.
    data.EmployHero(mSelectedHeroID);
    Redraw();
    DirectorMain::Instance().pCanvasControl->RefreshShortcuts();
    Tell("パーティに追加しました");
}

void CanvasHeroEmploy::addLine(const CreatureStatus& candidate_) {
    auto& line = pList->Add<HeroEmployLine>();
    const std::int64_t id = candidate_.id;
    line.pHeroID = id;
    Roster::ShowStanding(*line.pHeroImage, candidate_);
    line.pHeroName->pText = candidate_.pName;
    line.pJobName->pText = fmt::format("Level.{} / {}", candidate_.pLevel, Master::Hero::LocNames[candidate_.pType]);
    // The id is captured by value, because the click comes long after `candidate_` has gone out of
    // scope.
    line.pButtonBg->pOnClick = [this, id] { SelectHero(id); };
    line.pButtonStar->pOnClick = [this, id] { PushedStar(id); };
}

void CanvasHeroEmploy::redrawHolds() {
    const GameData& data = GameData::Instance();
    pTextHold->pText = fmt::format("{}/{}", data.GetEmployHoldCount(), data.pMaxEmployNum);
    for (const HeroEmployLine* line : pList->Entries<HeroEmployLine>())
        HeroDetail::ShowStar(*line->pButtonStarImage, data.GetEmployHold(line->pHeroID));
    pDetail->RedrawHold();
}

} // namespace Deepcall
