/*
 * Chooses a hero and one of the hero's worn pieces, and draws that piece's level, slots and
 * details. Refresh fills the hero list and selects the first hero, selectHero fills the equipment
 * list and selects its first piece, and selectEquip draws that piece. The clear methods nest in
 * the same way, so clearing one stage also clears those after it. The piece is remembered by id,
 * with 0 for none, and looked up again when needed.
 */
#include "town/screens/CanvasEnhance.hpp"

#include "core/DirectorMain.hpp"
#include "core/sprites/AtlasAttachImage.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "town/Bags.hpp"
#include "ui/items/ItemDetail.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/ListView.hpp"
#include "ui/widgets/AssetButton.hpp"
#include "ui/widgets/ButtonHeroForSelector.hpp"

namespace Deepcall {

void CanvasEnhance::Show() {
    open();
    Refresh();
}

void CanvasEnhance::Hide() {
    if (!mViewAd)
        MenuScreen::Hide();
}

void CanvasEnhance::Refresh() {
    clearHeroes();
    for (const Ref<Hero>& hero : DirectorMain::Instance().pParty->GetHeroList()) {
        auto& button = pHeroList->Add<ButtonHeroForSelector>();
        button.SetHeroFace(hero->id);
        button.pAtlasAttachImage->Change(Master::Hero::Names[hero->GetJob()], "D2");
        button.pButton->pOnClick = [this, &button] {
            // Tested at the tap and not when the button is made, so buttons made before an advert
            // are blocked during it.
            if (!mViewAd)
                selectHero(button);
        };
    }
    if (pHeroList->Count() > 0)
        selectHero(*pHeroList->Entries<ButtonHeroForSelector>().front());
}

void CanvasEnhance::selectHero(ButtonHeroForSelector& button_) {
    Sounds::Play(Sound::UISelect);
    // This also sets mSelectedItemId to 0, which the loop below needs to recognise its first
    // piece.
    clearEquips();
    // Kept so that mourn can select the same hero again after a piece has broken.
    mLastHeroButton = &button_;
    pHeroList->Select(button_);
    mSelectedHero = DirectorMain::Instance().pParty->GetHeroWithID(button_.GetHeroId());
    if (!mSelectedHero)
        return;

    for (const Defines::EquipLayer layer : Defines::EquipSlots) {
        if (mSelectedHero->GetEquipId(layer) == 0)
            continue;
        auto& cell = pEquipList->Add<AssetButton>();
        const GameItemPtr item = mSelectedHero->GetEquipItem(layer);
        // The cell is added before the item is known to exist, so an id without an item leaves a
        // hidden cell.
        SetShown(&cell, item != nullptr);
        if (!item)
            continue;
        cell.SetItem(*item);
        cell.SetCallback([this, &cell] {
            if (!mViewAd)
                selectEquip(cell, true);
        });
        // Holds only until a first piece has been selected. That selection is silent, as the
        // hero's own sound has just played.
        if (mSelectedItemId == 0)
            selectEquip(cell, false);
    }
    pEquipList->ShowVacancies(std::size(Defines::EquipSlots));
}

void CanvasEnhance::selectEquip(AssetButton& cell_, bool sound_) {
    if (sound_)
        Sounds::Play(Sound::UISelect);
    clearEnhance();
    // Stored after clearEnhance, which resets the id to 0.
    mSelectedItemId = cell_.GetLongData();
    mSelectedAsset = &cell_;
    pEquipList->Select(cell_);
    redrawSelectedEquip();
}

void CanvasEnhance::redrawSelectedEquip() {
    const GameItemPtr item = selectedItem();
    if (!item)
        return;
    mSelectedAsset->SetEquipMarks(*item);
    redrawEnhanceAndSlot(*item);
    // The cell is captured by value, so a lock change marks the piece that these details were
    // built for, even if another is selected by then.
    pItemDetail->Build(item->id, true, [cell = mSelectedAsset](bool locked) { cell->SetLock(locked); });
}

void CanvasEnhance::redrawEnhanceAndSlot(const GameItem& item_) {
    pTextEnhanceLevel->pText = "＋" + std::to_string(item_.pEnhanceLevel);
    SetShown(pTextEnhanceLevel, true);
    SetShown(pButtonEnhance, true);
    SetShown(pTextNoSlot, item_.pSlotNum <= 0);
    // With pSlotNum 2 and one soul, the first slot shows the soul, the second shows as vacant, and
    // any after them are hidden.
    for (std::size_t index = 0; index < pSlots.size(); ++index) {
        const Slot& slot = pSlots[index];
        const bool filled = index < item_.pSouls.size();
        SetShown(slot.button, std::cmp_less(index, item_.pSlotNum));
        SetShown(slot.soul, filled);
        SetShown(slot.vacant, !filled);
        if (filled)
            slot.soul->pSprite = GameItem::LoadSpriteStatic(GameItem::Category::Soul, item_.pSouls[index]);
    }
    SetShown(pButtonAddSlot, item_.pSlotNum < GameItem::MaxSlotNum && Bags::Hold(Material::SoulSlot));
}

void CanvasEnhance::clearHeroes() {
    pHeroList->Clear();
    clearEquips();
}

void CanvasEnhance::clearEquips() {
    pEquipList->Clear();
    clearEnhance();
}

void CanvasEnhance::clearEnhance() {
    SetShown(pTextEnhanceLevel, false);
    SetShown(pButtonEnhance, false);
    SetShown(pTextNoSlot, false);
    for (const Slot& slot : pSlots)
        SetShown(slot.button, false);
    SetShown(pButtonAddSlot, false);
    pItemDetail->Clear();
    mSelectedItemId = 0;
}

GameItemPtr CanvasEnhance::piece(std::int64_t item_id_) {
    return GameData::Instance().GetItem(item_id_);
}

void CanvasEnhance::refillHero() {
    if (!mSelectedHero)
        return;
    // The status is worked out anew before it is refilled, so the refill applies to the new
    // figures.
    mSelectedHero->RecalcStatus();
    mSelectedHero->pStatus->Refill();
}

} // namespace Deepcall
