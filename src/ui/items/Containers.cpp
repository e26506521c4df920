/*
 * Builds one strip out of up to three kinds of entry (heroes, the worn piece, bags) and shows what
 * the selected entry holds in the item grid or the skill pane below it. `Redraw` clears
 * everything, adds the entries in that order and may select one of them silently. A tap goes
 * through the same `Select...` method as the silent selection, only with sound. Each of these
 * methods moves the cursor, fills the pane that belongs to the entry and then runs
 * `pSelectCallback`, so the owner can also be called while `Redraw` is still running.
 */
#include "ui/items/Containers.hpp"

#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "ui/items/ContainerList.hpp"
#include "ui/items/SkillContainer.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/Roster.hpp"
#include "ui/widgets/ButtonHeroForSelector.hpp"

namespace Deepcall {
namespace {

using ShortcutType = GameData::ShortcutType;

ShortcutType typeOfSlot(int index_) {
    return index_ < 0 ? ShortcutType::None : GameData::Instance().pShortcutTypes.at(index_);
}

} // namespace

void Containers::Redraw() {
    Clear();
    // Set before the entries are added, since an entry selected on the way may replace it with its
    // own name.
    pTextTitle->pText = pIsShortcut ? "アイテム/スキルの選択" : "アイテムの選択";
    // Turned off for good when the hero is missing or wears nothing on that layer. `addWornItem`
    // relies on this when it dereferences the item, and `addBags` then starts on a bag instead.
    // The owner has to set the flag again before a later `Redraw` that wants the worn piece.
    pIsEquip = pIsEquip && wornItem();
    if (pIsShortcut)
        addHeroes();
    if (pIsEquip)
        addWornItem();
    addBags();
}

void Containers::Clear() {
    pSelectedContainerId = -1;
    pSelectedHeroId = -1;
    pList->Clear();
    pItemContainer->Clear();
    if (pSkillContainer)
        pSkillContainer->Clear();
    showSkills(false);
}

void Containers::SelectHero(std::int64_t hero_id_, const ButtonHeroForSelector& button_, bool sound_) {
    pSelectedContainerId = -1;
    pSelectedHeroId = hero_id_;
    moveCursor(button_, sound_, true);
    if (const Hero* hero = Roster::Find(hero_id_); hero && pIsDispContainerName)
        pTextTitle->pText = hero->pStatus->pName;
    pSkillContainer->Redraw(hero_id_);
    Call(pSelectCallback);
}

void Containers::SelectCurrentEquip(const AssetButton& cell_, bool sound_) {
    pSelectedContainerId = -1;
    moveCursor(cell_, sound_, false);
    // Comes before the build, because clearing the grid also empties the detail pane that they
    // share.
    pItemContainer->Clear();
    pItemContainer->pItemDetail->Build(cell_.GetLongData(), true);
    // Has to follow `Build`, which resets the name and its colour.
    pItemContainer->pItemDetail->MarkAsWorn();
    Call(pSelectCallback);
}

void Containers::SelectContainer(const AssetButton& cell_, std::int64_t container_id_, bool sound_) {
    pSelectedContainerId = container_id_;
    pSelectedHeroId = -1;
    moveCursor(cell_, sound_, false);
    if (const auto bag = GameData::Instance().GetContainer(container_id_); bag && pIsDispContainerName)
        pTextTitle->pText = Master::Container::LocNames[bag->pType];
    pItemContainer->Redraw(container_id_, pCategory, pIsShortcut, pWCategories);
    Call(pSelectCallback);
}

void Containers::addHeroes() {
    for (const Hero* hero : Roster::GetParty().GetHeroList()) {
        auto& button = pList->Add<ButtonHeroForSelector>(pButtonHeroForSelectorPrefab);
        button.SetHeroFace(hero->id);
        button.pButton->pOnClick = [this, &button] { SelectHero(button.GetHeroId(), button, true); };
        // A negative index yields `None` here, which ends the test before the index reaches
        // `pShortcutHeroIds`.
        if (typeOfSlot(pShortcutIndex) == ShortcutType::Skill &&
            GameData::Instance().pShortcutHeroIds[pShortcutIndex] == hero->id)
            SelectHero(hero->id, button, false);
    }
}

void Containers::addWornItem() {
    auto& cell = pList->Add<AssetButton>();
    cell.SetItem(*wornItem());
    cell.SetLock(false);
    cell.SetCallback([this, &cell] { SelectCurrentEquip(cell, true); });
    if (!pIsShortcut)
        SelectCurrentEquip(cell, false);
}

void Containers::addBags() {
    const auto cells = ContainerList::AddBagCells(*pList);
    for (AssetButton* cell : cells)
        cell->SetCallback([this, cell] { SelectContainer(*cell, cell->GetLongData(), true); });
    // For a shortcut, a bag is preselected only when the slot already holds a resource; a skill
    // slot was handled in `addHeroes`, and an empty one starts with nothing selected. Otherwise a
    // bag is preselected unless `addWornItem` has already selected the worn piece.
    const bool startsOnBag = pIsShortcut ? typeOfSlot(pShortcutIndex) == ShortcutType::Resource : !pIsEquip;
    if (startsOnBag && !cells.empty())
        SelectContainer(*cells.front(), cells.front()->GetLongData(), false);
}

GameItemPtr Containers::wornItem() const {
    const Hero* hero = Roster::Find(pHeroId);
    return hero ? GameData::Instance().GetItem(hero->GetEquipId(pEquipLayer)) : nullptr;
}

void Containers::moveCursor(const Component& entry_, bool sound_, bool skills_) {
    if (sound_)
        Sounds::Play(Sound::UISelect);
    pList->Select(entry_);
    showSkills(skills_);
}

void Containers::showSkills(bool skills_) {
    SetShown(pItemContainer, !skills_);
    SetShown(pSkillContainer, skills_);
}

} // namespace Deepcall
