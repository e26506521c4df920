/*
 * Works the bag, party, shortcut and teleport screens by pressing their buttons. Rummage is the
 * regular upkeep between fights: it puts on better pieces, makes room in the bag, sees to the
 * lantern and fills the first slot of the bar if that is empty. The same slot is what fireSkill
 * reads and holds down during a fight. Teleport differs from the rest in that its list must
 * already be open.
 */
#include "story/Player.hpp"

#include "core/Floors.hpp"
#include "core/state/GameContainer.hpp"
#include "core/state/GameItem.hpp"
#include "creatures/heroes/Bonuses.hpp"
#include "town/screens/CanvasTrans.hpp"
#include "ui/hud/ButtonShortcut.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/hud/CanvasShortcutSetting.hpp"
#include "ui/kit/ListView.hpp"
#include "ui/screens/CanvasParty.hpp"
#include "ui/screens/HeroPanel.hpp"
#include "world/objects/Drops.hpp"

namespace Deepcall::Testing {
namespace {

using Category = GameItem::Category;
using Defines::EquipLayer;

constexpr std::pair<EquipLayer, Category> Slots[]{{EquipLayer::Weapon, Category::Weapon},
                                                  {EquipLayer::Helm, Category::Helm},
                                                  {EquipLayer::Armor, Category::Armor},
                                                  {EquipLayer::Legs, Category::Legs},
                                                  {EquipLayer::Acc1, Category::Acc}};
constexpr int FewestFreeEntries = 10;

CanvasControl& hud() {
    return *Game::Director().pCanvasControl;
}

/// A weapon's damage per second in the leader's hand, or the protection that any other piece gives.
double worthOf(const GameItemPtr& piece) {
    // Five HP weigh as much as one point of defence: 3 defence, 2 attack and 50 HP make 15.
    constexpr double HpPerDefence = 5;
    // Below the worth of a piece that gives nothing, so an empty layer takes even that one.
    if (!piece)
        return -1;
    CreatureStatus status;
    for (std::size_t i = 0; i < piece->pAttrKeys.size(); ++i)
        Bonuses::addStatusToEquipStat(status, piece->pAttrKeys[i], piece->pAttrVals[i]);
    if (piece->pCategory != Category::Weapon)
        return status.pDef + status.pAtk + static_cast<double>(status.pMaxHp) / HpPerDefence;

    using namespace Master::Weapon;
    const Hero& leader = Game::Leader();
    // A weapon that the leader's job cannot wield gets the same -1 as an empty hand and so never
    // beats it.
    if (std::ranges::count(Master::Hero::EquipableCategories[leader.GetJob()], Categories[piece->pModel]) == 0)
        return -1;
    // With a base attack of 10, 5 from attributes, a damage of 15 and a ratio of 2, the worth is
    // 60.
    return (leader.pStatusBase->pAtk + status.pAtk + Master::Weapon::Damages[piece->pModel]) *
           static_cast<double>(HitIncs[piece->pModel] / AttackDelays[piece->pModel]);
}

} // namespace

void Player::Rummage() {
    for (const auto& [layer, category] : Slots) {
        for (const GameItemPtr& piece : Game::Bag()->GetItems()) {
            regainControl();
            // The worn piece is looked up afresh each time, so a later piece has to beat the one
            // just put on. Equal worth changes nothing.
            if (piece->pCategory == category && worthOf(piece) > worthOf(Leader().GetEquipItem(layer)))
                wear(piece, layer);
        }
    }
    // Has to follow the wearing, because discardSpares throws away whatever equipment is still in
    // the bag.
    if (Game::Bag()->GetFreeEntries() < FewestFreeEntries)
        discardSpares();
    tendLantern();
    if (const auto skills = Leader().GetUsableSkills();
        !skills.empty() && Data().pShortcutTypes.front() == GameData::ShortcutType::None)
        putOnBar(skills.front());
}

// The item must be in the bag; callers check CountOf first.
void Player::Use(Resource type) {
    Press("Bag1");
    Choose(Data().FindItemInBag(Category::Resource, type));
    Press("使う");
    Press("Close");
}

void Player::Teleport(int floor_no) {
    // Rows count from zero and floors from one, so floor 9 is row 8.
    Press(Director().pCanvasTrans->pList->Reveal(floor_no - 1).Get<TransMenuLine>()->pButtonGo->Object());
    arrive();
}

void Player::ReturnHome() {
    regainControl();
    Press("Return");
    arrive();
}

void Player::wear(const GameItemPtr& piece, EquipLayer layer) {
    // Read before the screens open, as a filled layer needs two more presses: one before the
    // choice and one on the comparison after it.
    const bool replaces = Leader().GetEquipId(layer) != 0;
    Press("Party");
    Press(FindHeroEntry<HeroPanel>(*hud().pCanvasParty->pList, Leader().id)->Object());
    Press("装備");
    Press(fmt::format("Slot{}", static_cast<int>(layer)));
    if (replaces)
        Press("Entry", 1);
    Choose(piece);
    if (replaces)
        Press("装備比較");
    Press("装備");
    Press("Close");
    Press("Close");
}

void Player::discardSpares() {
    Press("Bag1");
    for (const GameItemPtr& item : Game::Bag()->GetItems()) {
        if (!item->IsEquipment())
            continue;
        Choose(item);
        Press("捨てる");
        // The piece just thrown away is taken to be the last in the list of drops. Without this
        // note Collect would pick it up again.
        mIgnored.emplace_back(Director().pDrops->GetList().back().Get());
    }
    Press("Close");
}

void Player::tendLantern() {
    if (!Data().pHasLanternNormal || Data().pLanternOn || Floor() == Floors::Home)
        return;
    // With neither oil in the lantern nor a supply in the bag, nothing is pressed.
    if (Data().pOilCurrent > 0)
        Press("Lantern");
    else if (CountOf(Resource::Oil) > 0)
        Use(Resource::Oil);
}

void Player::putOnBar(Master::Skill::Type skill) {
    Press("ButtonShortcutSetting");
    // The first slot, since fireSkill looks at no other.
    Press(hud().pShortcutSetting->pShortcuts->Entries<ButtonShortcut>().front()->Object());
    Press("Entry");
    Press(Master::Skill::LocNames[skill]);
    Press("セット");
    Press("Close");
}

/// Only into a crowd, where it is worth the MP.
bool Player::fireSkill() {
    constexpr float CrowdDist = 1.5f;
    const Master::Skill::Type skill{static_cast<int>(Data().pShortcutIds.front())};
    // One monster nearby is not enough, two are. On false, fight lets a step pass instead.
    if (!HasControl() || Data().pShortcutHeroIds.front() != Leader().id || !Leader().IsSkillReady(skill) ||
        Leader().InActionCoolTime() || Hero::GetAroundEnemyNum(Leader(), CrowdDist) < 2)
        return false;
    Hold(*hud().pShortcuts->Object().Child(0), 0.1f);
    return true;
}

} // namespace Deepcall::Testing
