/*
 * Draws one hero's name, job, portrait and worn pieces, and opens the picker for a pressed slot.
 * The screen keeps only the hero's id and looks the hero up again for each action. When the picker
 * closes, its callback redraws this screen with that id, which brings in the new equipment.
 */
#include "ui/screens/CanvasEquip.hpp"

#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "engine/base/Debug.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/Roster.hpp"
#include "ui/kit/Theme.hpp"
#include "ui/screens/CanvasEquipSelector.hpp"
#include "ui/screens/CanvasParty.hpp"

namespace Deepcall {

void CanvasEquip::RedrawWithHero(std::int64_t id_) {
    const Hero* hero = Roster::Find(id_);
    if (!hero)
        return;
    // Stored only once the hero is found, so an unknown id leaves the former hero on screen and
    // selected.
    mHeroId = id_;
    pTextName->pText = hero->pStatus->pName;
    pTextJob->pText = Master::Hero::LocNames[hero->pStatus->pType];
    Roster::ShowStanding(*pImageHero, *hero->pStatus);
    for (const Slot& slot : pSlots)
        redrawSlot(slot, *hero);
}

void CanvasEquip::OnSelectEquip(Defines::EquipLayer layer_) {
    const Hero* hero = Roster::Find(mHeroId);
    if (!hero)
        return;
    Sounds::Play(Sound::UIDone);
    SetShown(pCanvasEquipSelector, true);
    pCanvasEquipSelector->Redraw(*hero, layer_, [this] { RedrawWithHero(mHeroId); });
}

void CanvasEquip::OnCloseCanvas() {
    Sounds::Play(Sound::UIClose);
    // The flag is read and cleared in one step, so the party screen must set it again at each
    // opening.
    if (std::exchange(pBackToParty, false))
        pCanvasParty->RedrawWithSelect(mHeroId);
    Object().SetActive(false);
}

void CanvasEquip::redrawSlot(const Slot& slot_, const Hero& hero_) {
    const std::int64_t id = hero_.GetEquipId(slot_.layer);
    const GameItemPtr item = GameData::Instance().GetItem(id);
    SetShown(slot_.shadow, !item);
    slot_.caption->pColor = item ? Theme::Plain : Theme::Muted;
    if (item) {
        slot_.caption->pText = item->GetName(true);
        return slot_.icon->SetItem(*item);
    }
    // Id 0 is simply an empty slot. Any other id without an item is logged, yet drawn as empty
    // too.
    if (id != 0)
        Debug::Error("*** item not found : {}", id);
    slot_.caption->pText = slot_.emptyCaption;
    slot_.icon->SetSprite(nullptr);
    slot_.icon->ResetEquipMarks();
    slot_.icon->SetLock(false);
}

} // namespace Deepcall
