/*
 * Shows the party as tiles with a detail pane for the selected hero, and handles a change of
 * leader, equipment, dismissal and holding. RedrawWithSelect rebuilds the tiles in party order,
 * and SelectHero sets the buttons and the pane. Choosing a leader moves the existing tiles, while
 * a dismissal rebuilds them. Both then redraw the small heroes of the main display.
 */
#include "ui/screens/CanvasParty.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/tween/Tweens.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/Roster.hpp"
#include "ui/screens/CanvasEquip.hpp"
#include "ui/screens/HeroPanel.hpp"

namespace Deepcall {
namespace {

constexpr float SlideSeconds = 0.2f;
/// The party has no limit: free places merely fill the list.
constexpr int TilesInView = 6;

} // namespace

void CanvasParty::Show() {
    open();
    Redraw();
}

void CanvasParty::RedrawWithSelect(std::int64_t id_) {
    mSelectedHeroID = 0;
    SetShown(pButtonLeader, false);
    SetShown(pButtonEquip, false);
    pDetail->Clear();
    pList->Clear();
    for (const Hero* hero : Roster::GetParty().GetHeroList()) {
        auto& tile = pList->Add<HeroPanel>();
        tile.SetHero(*hero->pStatus, hero->IsLeader());
        tile.pButton->pOnClick = [this, id = hero->id] { SelectHero(id, true); };
    }
    pList->ShowVacancies(TilesInView);
    // An id that belongs to no hero leaves nobody selected, with the buttons for leader and
    // equipment hidden.
    if (Roster::Find(id_))
        SelectHero(id_, false);
}

void CanvasParty::SelectHero(std::int64_t id_, bool sound_) {
    if (sound_)
        Sounds::Play(Sound::UISelect);
    mSelectedHeroID = id_;
    if (const auto* tile = FindHeroEntry<HeroPanel>(*pList, id_))
        pList->Select(*tile);

    const Hero* hero = Roster::Find(id_);
    SetShown(pButtonLeader, !hero || !hero->IsLeader());
    SetShown(pButtonEquip, true);
    if (!hero)
        return;
    pDetail->RedrawDetail(*hero->pStatus, *hero->pStatusBase);
    // The hero with FirstHeroId can't be dismissed from here, so the button is hidden.
    SetShown(pButtonDismiss, id_ != GameData::FirstHeroId);
}

void CanvasParty::OnSetLeader() {
    const Hero* selected = Roster::Find(mSelectedHeroID);
    if (!selected || selected->IsLeader())
        return;
    Sounds::Play(Sound::UIDone);
    Roster::GetParty().SetLeader(mSelectedHeroID);

    int slot = 0;
    // The list is read after SetLeader, so `slot` counts places in the new order. A hero who moves
    // from place 2 to place 0 has the tile slide to PositionOf(0).
    for (const Hero* hero : Roster::GetParty().GetHeroList()) {
        if (auto* tile = FindHeroEntry<HeroPanel>(*pList, hero->id)) {
            Tweens::LocalMove(tile->Object(), pList->PositionOf(slot), SlideSeconds);
            tile->pLeaderBadge->SetActive(hero->IsLeader());
        }
        // Counted even for a hero without a tile, so that the later tiles still get their own
        // places.
        ++slot;
    }
    // The cursor has to follow by hand, as no tile is selected anew. It goes to place 0, so the
    // list must put the leader first.
    pList->pCursor->MoveTo(pList->PositionOf(0));
    DirectorMain::Instance().pCanvasControl->ForceRedrawMiniHeroes();
}

void CanvasParty::OnClickEquip() {
    if (!Roster::Find(mSelectedHeroID))
        return;
    Sounds::Play(Sound::UIDone);
    pCanvasEquip->RedrawWithHero(mSelectedHeroID);
    // Tells the equipment screen to redraw this one on closing, with its hero selected. It clears
    // the flag then, so each opening sets it again.
    pCanvasEquip->pBackToParty = true;
    SetShown(pCanvasEquip, true);
}

void CanvasParty::OnClickDismiss() {
    Hero* hero = Roster::FindAlive(mSelectedHeroID);
    if (!hero)
        return;
    // The party keeps its leader: another hero must be made leader before this one can go.
    if (hero->IsLeader())
        return Tell("リーダーは解雇できません");

    hero->pStatusBase->pFoodType = -1;
    // Follows the change to the base status and precedes the dismissal, so the hero leaves with
    // recalculated values.
    hero->RecalcStatus();
    Sounds::Play(Sound::UIDone);
    GameData::Instance().DismissalHero(mSelectedHeroID);
    // Runs after DismissalHero, which still needs the selected id that a redraw resets.
    Redraw();
    DirectorMain::Instance().pCanvasControl->ForceRedrawMiniHeroes();
    Tell("解雇した冒険者はしばらく酒場から再度雇えます。気になる冒険者はホールドしておこう");
}

void CanvasParty::OnClickHold() {
    // The pane is redrawn only if the toggle succeeds; with nobody selected it isn't even tried.
    if (mSelectedHeroID != 0 && HeroDetail::ToggleHold(mSelectedHeroID))
        pDetail->RedrawHold();
}

} // namespace Deepcall
