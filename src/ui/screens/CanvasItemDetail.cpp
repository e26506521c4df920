/*
 * Shows one item and, on request, sets it against what a party member wears. Build resets the
 * popup, fills the item's pane and lists the heroes. A change of hero or slot goes through
 * SelectHero to redrawWornPiece, which draws from the stored item id and slot. The item and the
 * hero are kept as ids and looked up again at each redraw.
 */
#include "ui/screens/CanvasItemDetail.hpp"

#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/Hero.hpp"
#include "ui/items/ItemGrid.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/Roster.hpp"
#include "ui/widgets/ButtonHeroForSelector.hpp"

namespace Deepcall {
namespace {

using Category = GameItem::Category;
using Defines::EquipLayer;

/// Where the item's pane stands below that of the worn piece.
constexpr Vec2 ComparedPosition{0, -188};
constexpr Color UnfitColor{1, 0.4f, 0.4f};

EquipLayer layerFor(Category category_) {
    switch (category_) {
    case Category::Weapon: return EquipLayer::Weapon;
    case Category::Helm: return EquipLayer::Helm;
    case Category::Armor: return EquipLayer::Armor;
    case Category::Legs: return EquipLayer::Legs;
    // Accessories land here too, since they have two slots and no single answer. That is why
    // `wears` and Build handle that category themselves.
    default: return EquipLayer::None;
    }
}

// An accessory counts as worn in either of its slots; any other piece is looked for in the one
// slot of its category.
bool wears(const Hero& hero_, const GameItem& item_) {
    if (item_.pCategory == Category::Acc)
        return hero_.GetEquipId(EquipLayer::Acc1) == item_.id || hero_.GetEquipId(EquipLayer::Acc2) == item_.id;
    return hero_.GetEquipId(layerFor(item_.pCategory)) == item_.id;
}

} // namespace

void CanvasItemDetail::Build(std::int64_t item_id_, bool compare_, OnEquip callback_) {
    mItemId = item_id_;
    mCallback = std::move(callback_);
    pSelectedHeroId = -1;
    pItemDetail->Build(item_id_, true);
    pItemDetail->Object().SetLocalPosition(compare_ ? ComparedPosition : Vec2{});
    pSingleWindow->SetActive(!compare_);
    pCompareWindow->SetActive(compare_);
    SetShown(pItemDetailOrg, false);
    for (const Button* button : {pButtonCompareAcc1, pButtonCompareAcc2, pButtonEquip})
        SetShown(button, false);
    pList->Clear();

    const GameItemPtr item = GameData::Instance().GetItem(item_id_);
    const Hero* leader = Roster::GetParty().GetLeader();
    if (!compare_ || !item || !leader)
        return;
    // Must precede the choice of a slot: it selects the first hero, and compareIn redraws for
    // pSelectedHeroId, which is still -1 until then.
    listHeroes();
    if (item->IsEquipment() && !wears(*leader, *item))
        item->pCategory == Category::Acc ? CompaireAcc1(false) : Compaire();
}

void CanvasItemDetail::Compaire() {
    if (const GameItemPtr item = GameData::Instance().GetItem(mItemId))
        compareIn(layerFor(item->pCategory), false);
}

void CanvasItemDetail::SelectHero(std::int64_t hero_id_, ButtonHeroForSelector* button_, bool sound_) {
    const Hero* hero = Roster::Find(hero_id_);
    if (!hero)
        return;
    pTextHeroName->pText = hero->pStatusBase->pName;
    pSelectedHeroId = hero_id_;
    mSelectedButton = button_;
    if (sound_)
        Sounds::Play(Sound::UISelect);
    if (button_)
        pList->Select(*button_);
    redrawWornPiece(*hero);
}

void CanvasItemDetail::listHeroes() {
    for (const Hero* hero : Roster::GetParty().GetHeroList()) {
        auto& button = pList->Add<ButtonHeroForSelector>();
        button.SetHeroFace(hero->id);
        // The handler holds the button by reference, so the entry must keep its address for as
        // long as it can be clicked.
        button.pButton->pOnClick = [this, &button] { SelectHero(button.GetHeroId(), &button, true); };
        // The count is 1 only just after the first entry is added, so the first hero is selected,
        // without a sound.
        if (pList->Count() == 1)
            SelectHero(hero->id, &button, false);
    }
}

void CanvasItemDetail::compareIn(EquipLayer layer_, bool sound_) {
    mLayer = layer_;
    // Each button leads to the other accessory slot: comparing in Acc1 offers Acc2, and the
    // reverse. For other slots both are hidden.
    SetShown(pButtonCompareAcc1, layer_ == EquipLayer::Acc2);
    SetShown(pButtonCompareAcc2, layer_ == EquipLayer::Acc1);
    if (sound_)
        Sounds::Play(Sound::UISelect);
    // Selecting the same hero again redraws the worn pane for the new slot.
    SelectHero(pSelectedHeroId, mSelectedButton, false);
}

void CanvasItemDetail::redrawWornPiece(const Hero& hero_) {
    const GameData& data = GameData::Instance();
    const GameItemPtr item = data.GetItem(mItemId);
    if (!item)
        return pItemDetailOrg->pTextName->pText.clear();

    const std::int64_t wornId = hero_.GetEquipId(mLayer);
    pItemDetailOrg->Build(wornId, true);
    // Written after Build, so that Build cannot replace the text or the mark.
    if (wornId == 0)
        pItemDetailOrg->pTextName->pText = "装備していません";
    else
        pItemDetailOrg->MarkAsWorn();
    SetShown(pItemDetailOrg, true);

    const GameContainerPtr container = data.GetContainer(item->pContainerId);
    // Only weapons depend on the hero's type; in other slots the item counts as fitting.
    const bool fits =
        mLayer != EquipLayer::Weapon || FitsCategories(*item, Master::Hero::EquipableCategories[hero_.pStatus->pType]);
    // The button appears only for an item that lies in a bag. For an unfit weapon it still shows,
    // but cannot be pressed.
    SetShown(pButtonEquip, container && container->pType == Master::Container::Type::Bag);
    pButtonEquip->pInteractable = fits;
    // Name and colour are set both ways each time, so moving from an unfit hero to a fit one
    // removes the suffix and the red.
    pItemDetail->pTextName->pText = item->GetName(true) + (fits ? "" : "（装備不可）");
    pItemDetail->pTextName->pColor = fits ? Colors::White : UnfitColor;
}

} // namespace Deepcall
