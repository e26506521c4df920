/*
 * Draws one shortcut slot from the type, id and hero id kept in the game state, then refreshes its
 * cool-down gauge, count or deny mark on each Update. ShowSlot calls ChangeType, SetIcon and
 * SetHeroFace in that order, because ChangeType clears the button and SetIcon reads the type it
 * has just set. A slot whose leader or hero can't be found clears itself and stays blank until it
 * is filled again.
 */
#include "ui/hud/ButtonShortcut.hpp"

#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "ui/kit/Roster.hpp"

namespace Deepcall {
namespace {

constexpr Color InStock{0.7222f, 1, 0.2688f};
constexpr Color OutOfStock{1, 0.3456f, 0.2705f};

} // namespace

ButtonShortcut& ButtonShortcut::Create(GameObject& parent_) {
    ButtonShortcut& button = *Templates::Load(Path).Instantiate(&parent_).Get<ButtonShortcut>();
    button.Clear();
    return button;
}

void ButtonShortcut::ShowSlot(int index_) {
    const GameData& data = GameData::Instance();
    ChangeType(static_cast<Type>(data.pShortcutTypes.at(index_)));
    SetIcon(data.pShortcutIds[index_]);
    SetHeroFace(data.pShortcutHeroIds[index_]);
}

// Leaves pPushing alone, so a slot that is redrawn while held down still counts as pressed.
void ButtonShortcut::Clear() {
    pType = Type::None;
    pShortcutId = -1;
    pShortcutHeroId = -1;
    SetShown(pImageIcon, false);
    SetShown(pImageGage, false);
    SetShown(pTextNum, false);
    SetShown(pImageDeny, false);
    pBalloonRoot->SetActive(false);
}

void ButtonShortcut::ChangeType(Type type_) {
    Clear();
    // Any other stored value, None included, leaves the slot cleared.
    if (type_ != Type::BagItem && type_ != Type::HeroSkill)
        return;
    pType = type_;
    pBalloonRoot->SetActive(true);
    pBalloonHero->SetActive(type_ == Type::HeroSkill);
    pBalloonBag->SetActive(type_ == Type::BagItem);
    SetShown(pTextNum, type_ == Type::BagItem);
}

void ButtonShortcut::SetIcon(std::int64_t id_) {
    // An empty slot may carry any id, since it is dropped here before it reaches a name table.
    if (pType == Type::None)
        return Clear();
    pShortcutId = id_;
    if (pType == Type::BagItem)
        pImageIcon->ChangeWithAtlas(GameItem::AtlasName, Master::Resource::Names[id_]);
    else
        pImageIcon->ChangeWithAtlas("Skill", Master::Skill::Names[id_]);
    SetShown(pImageGage, false);
    SetShown(pImageIcon, true);
}

// Runs for item slots too. An id that finds no hero leaves the face as it was, and the next Update
// clears a skill slot.
void ButtonShortcut::SetHeroFace(std::int64_t hero_id_) {
    pShortcutHeroId = hero_id_;
    if (const Hero* hero = Roster::Find(hero_id_))
        Roster::ShowFace(*pImageHero, *hero->pStatus);
}

void ButtonShortcut::Update() {
    if (pType == Type::BagItem)
        updateBagItem();
    else if (pType == Type::HeroSkill)
        updateHeroSkill();
}

void ButtonShortcut::updateBagItem() {
    const Hero* leader = Roster::GetParty().GetLeader();
    if (!leader)
        return Clear();
    const auto resource = static_cast<Master::Resource::Type>(pShortcutId);
    // An item's cool-down is read from the leader, a skill's from the hero in the slot.
    showCoolTime(leader->GetResourceCoolTime(resource));
    const std::int64_t count = GameData::Instance().TotalItemInBag(GameItem::Category::Resource, resource);
    pTextNum->pText = std::to_string(count);
    pTextNum->pColor = count > 0 ? InStock : OutOfStock;
}

void ButtonShortcut::updateHeroSkill() {
    const Hero* hero = Roster::Find(pShortcutHeroId);
    if (!hero)
        return Clear();
    showCoolTime(hero->GetSkillCoolTime(static_cast<Master::Skill::Type>(pShortcutId)));
    SetShown(pImageDeny, !hero->IsAlive());
}

// A share of 0.25 fills a quarter of the gauge, and 0 hides it.
void ButtonShortcut::showCoolTime(float share_) {
    pImageGage->pFillAmount = share_;
    SetShown(pImageGage, share_ > 0);
}

} // namespace Deepcall
