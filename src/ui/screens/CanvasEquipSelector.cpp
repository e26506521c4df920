/*
 * Runs the picker for one equipment slot. Redraw stores the hero, the slot and the callback, then
 * sets the filters of the item strip before drawing it. A pick in the strip calls showList, which
 * decides afresh whether the next press of the done button compares or equips. Equipping and
 * removing both end in close.
 */
#include "ui/screens/CanvasEquipSelector.hpp"

#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "masterdata/Hero.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/Roster.hpp"

namespace Deepcall {
namespace {

using Category = GameItem::Category;
using Defines::EquipLayer;

// Indexed by EquipLayer, so the entries must keep the order of that enum. Both accessory slots
// share one category.
constexpr Master::Column<EquipLayer, Category, 7> Categories{
    {Category::None, Category::Weapon, Category::Helm, Category::Armor, Category::Legs, Category::Acc, Category::Acc}};

} // namespace

void CanvasEquipSelector::Redraw(const Hero& hero_, EquipLayer layer_, OnClose on_close_) {
    mHeroId = hero_.id;
    mLayer = layer_;
    mOnClose = std::move(on_close_);
    showList();

    Containers& strip = *pContainers;
    strip.pIsEquip = true;
    strip.pEquipLayer = layer_;
    strip.pHeroId = hero_.id;
    strip.pCategory = Categories[layer_];
    // The strip is reused, so the weapon kinds of an earlier call must go: opening Weapon and then
    // Helm would otherwise keep them.
    strip.pWCategories.reset();
    if (layer_ == EquipLayer::Weapon)
        strip.pWCategories = Master::Hero::EquipableCategories[hero_.pStatus->pType];
    strip.pSelectCallback = [this] { showList(); };
    strip.Redraw();
}

void CanvasEquipSelector::OnDone() {
    if (mIsCompare)
        return showComparison();
    const std::int64_t itemId = pContainers->pItemContainer->pSelectedItemId;
    Hero* hero = Roster::FindAlive(mHeroId);
    // Without a picked item the picker stays open and the hero's equipment is untouched.
    if (!hero || itemId == 0)
        return;
    Sounds::Play(Sound::UIEquip);
    hero->SetEquipId(mLayer, itemId);
    close();
}

void CanvasEquipSelector::OnDelete() {
    Hero* hero = Roster::FindAlive(mHeroId);
    if (!hero)
        return;
    Sounds::Play(Sound::UIEquipOut);
    hero->ResetEquip(mLayer, false);
    close();
}

void CanvasEquipSelector::OnCloseCanvas() {
    Sounds::Play(Sound::UIClose);
    // While the comparison is up, this button only goes back to the list, and the close callback
    // does not run.
    if (pItemDetailOrg->Object().IsActiveSelf())
        showList();
    else
        close();
}

GameItemPtr CanvasEquipSelector::wornItem() const {
    const Hero* hero = Roster::Find(mHeroId);
    return hero ? GameData::Instance().GetItem(hero->GetEquipId(mLayer)) : nullptr;
}

void CanvasEquipSelector::showList() {
    // Must be set before setComparing, which takes the button's caption from it. With a piece worn
    // the caption offers the comparison; showComparison clears the flag, so the caption changes
    // and the next press equips.
    mIsCompare = wornItem() != nullptr;
    setComparing(false);
}

void CanvasEquipSelector::showComparison() {
    const GameItemPtr worn = wornItem();
    if (!worn)
        return;
    Sounds::Play(Sound::UISelect);
    pItemDetailOrg->BuildItem(*worn, {}, true);
    pItemDetailOrg->MarkAsWorn();
    mIsCompare = false;
    setComparing(true);
}

void CanvasEquipSelector::setComparing(bool comparing_) {
    SetShown(pItemDetailOrg, comparing_);
    SetShown(pContainers->pItemContainer->pList, !comparing_);
    pButtonDoneText->pText = mIsCompare ? "装備比較" : "装備";
}

void CanvasEquipSelector::close() {
    CallOnce(mOnClose);
    Object().SetActive(false);
}

} // namespace Deepcall
