/*
 * Lists the dead heroes and passes the chosen id to the stored callback. Redraw drops the old
 * selection and builds the tiles, a tile's click goes to SelectHero, and OnPushedSelect reports
 * the id before hiding the screen. Id 0 means that nobody is selected.
 */
#include "ui/screens/CanvasGraveSelector.hpp"

#include "core/state/GameData.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/screens/HeroPanel.hpp"

namespace Deepcall {

void CanvasGraveSelector::ShowWithCallback(OnSelect callback_) {
    open();
    mOnSelect = std::move(callback_);
    Redraw();
}

void CanvasGraveSelector::Redraw() {
    mSelectedHeroID = 0;
    pButtonSelect->pInteractable = false;
    pList->Clear();
    GameData& data = GameData::Instance();
    // Must come before GetGraveList is read, so that the tiles show the list as this call leaves
    // it.
    data.RestoreGraveList();
    for (const CreatureStatusPtr& status : data.GetGraveList()) {
        auto& tile = pList->Add<HeroPanel>();
        tile.SetHero(*status, false);
        tile.pButton->pOnClick = [this, id = tile.pHeroID] { SelectHero(id); };
    }
}

void CanvasGraveSelector::SelectHero(std::int64_t id_) {
    Sounds::Play(Sound::UISelect);
    mSelectedHeroID = id_;
    pButtonSelect->pInteractable = id_ != 0;
    if (const auto* tile = FindHeroEntry<HeroPanel>(*pList, id_))
        pList->Select(*tile);
}

void CanvasGraveSelector::OnPushedSelect() {
    if (mSelectedHeroID == 0)
        return;
    Sounds::Play(Sound::UIDone);
    Call(mOnSelect, mSelectedHeroID);
    Hide();
}

} // namespace Deepcall
