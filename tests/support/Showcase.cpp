
#include "support/Showcase.hpp"
#include "creatures/buffs/BuffsForCreature.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/Master.hpp"
#include "masterdata/Plant.hpp"
#include "masterdata/SW.hpp"
#include "town/screens/CanvasAlchemy.hpp"
#include "town/screens/CanvasBagSeller.hpp"
#include "town/screens/CanvasCarpenter.hpp"
#include "town/screens/CanvasCooking.hpp"
#include "town/screens/CanvasDragonPower.hpp"
#include "town/screens/CanvasDragonShop.hpp"
#include "town/screens/CanvasEnhance.hpp"
#include "town/screens/CanvasFarmCollect.hpp"
#include "town/screens/CanvasFarmPlant.hpp"
#include "town/screens/CanvasItemExchanger.hpp"
#include "town/screens/CanvasSoulSelector.hpp"
#include "town/screens/CanvasStoneSelect.hpp"
#include "town/screens/CanvasTrans.hpp"
#include "ui/dialogs/CanvasAvatarSelector.hpp"
#include "ui/dialogs/CanvasInputName.hpp"
#include "ui/dialogs/CanvasItemSelector.hpp"
#include "ui/dialogs/CanvasSettingNum.hpp"
#include "ui/dialogs/CanvasTalk.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/quests/CanvasQuestBoardMenu.hpp"
#include "ui/screens/CanvasGraveSelector.hpp"
#include "ui/screens/CanvasHeroEmploy.hpp"
#include "ui/screens/CanvasItemDetail.hpp"
#include "ui/screens/CanvasMemoryBook.hpp"
#include "world/map/MapInfo.hpp"

namespace Deepcall::Testing::Showcase {
namespace {

using Category = GameItem::Category;
using Job = Master::Hero::Job;

constexpr std::string_view LongestName = "アレクサンドリア";
constexpr std::int64_t Fortune = 999'999'999;
constexpr int HighLevel = 120;

/// Every piece is a little finer than the one before.
GameItemPtr makePiece(Category category, int model, int grade, const GameContainerPtr& bag) {
    GameItemPtr piece = GameItem::CreateWithEquip(category, model, bag);
    piece->pEnhanceLevel = grade % 4 * 11;
    piece->pBackEnhanceLevel = grade % Master::BackEnhSuffix.size();
    piece->pSlotNum = grade % (GameItem::MaxSlotNum + 1);
    for (int slot = 0; slot < piece->pSlotNum - grade % 2; ++slot)
        piece->pSouls.push_back(Master::Enemy::Type{(grade + slot * 7) % Master::Enemy::Count});
    piece->pLock = grade % 7 == 3;
    return piece;
}

void fillBags(GameData& data) {
    while (data.GetBagContainers().size() < 5)
        data.CreateContainer(Master::Container::Type::Bag, GameContainer::Place::Personal);
    const GameContainerList bags = data.GetBagContainers();

    constexpr std::array Kinds{Category::Weapon, Category::Helm, Category::Armor, Category::Legs, Category::Acc};
    for (int grade = 0; !bags[0]->IsFull(); ++grade)
        makePiece(Kinds[grade % Kinds.size()], 1 + grade / 5, grade + 4, bags[0]);
    for (const Master::Resource::Type type : Master::Resource::Orders)
        GameItem::CreateWithResource(type, Master::Resource::Stacknum[type], {bags[1], bags[2]});
    for (int soul = 0; !bags[3]->IsFull(); ++soul)
        GameItem::CreateWithSoul(soul, bags[3]);
    for (const Master::Addon::Type type : Master::Addon::Orders)
        GameItem::CreateWithAddon(type, Master::Addon::Stacknum[type], {bags[4]});
}

Hero& recruit(int number) {
    Hero& hero = Game::Hire(Job{number % Master::Hero::Count}, HighLevel - number);
    if (number % 2 == 1)
        hero.pStatusBase->pName = LongestName;
    hero.RecalcStatus();
    return hero;
}

void gatherHeroes(GameData& data) {
    Party& party = *Game::Director().pParty;
    int number = 1;
    for (; number < 7; ++number)
        recruit(number);
    for (; number < 17; ++number)
        data.DismissalHero(recruit(number).id);
    for (; number < 28; ++number) {
        Hero& fallen = recruit(number);
        data.HeroToGrave(fallen.id);
        party.Remove(&fallen);
    }

    Hero& leader = Game::Leader();
    const GameContainerPtr bag = data.GetBagContainers().back();
    leader.SetEquipId(Defines::EquipLayer::Armor, makePiece(Category::Armor, 20, 14, bag)->id);
    leader.SetEquipId(Defines::EquipLayer::Acc1, makePiece(Category::Acc, 13, 39, bag)->id);
    for (const Buff::Type buff : {Buff::Type::Guard, Buff::Type::Aegis, Buff::Type::PowerPot, Buff::Type::HotPot})
        leader.pBuffs->Add(leader, buff, 1);
}

void fillShortcuts(GameData& data) {
    int slot = 0;
    for (const Hero* hero : Game::Director().pParty->GetHeroList()) {
        if (const auto skills = hero->GetUsableSkills(); !skills.empty())
            data.SetShortcutSkill(slot++, hero->id, skills.back());
    }
    data.SetShortcutResource(slot, Master::Resource::Type::HealPotion);
}

void fillRecords(GameData& data) {
    data.pAvatars.assign(Master::Avatar::Order.begin(), Master::Avatar::Order.end());
    for (int kind = 0; kind < Master::Enemy::Count; ++kind) {
        data.AddMissionEnemy(Master::Enemy::Type{kind});
        data.pMissionEnemies.back()->pCount = kind * kind * kind * 3 + 1;
    }

    data.pMaxFloor = 999;
    while (data.pQuestReceivedList.size() < Master::Quest::ReceiveLimit) {
        data.AddQuestBoard();
        const QuestPtr quest = data.pQuestReceivedList.emplace_back(data.pQuestBoardList.back());
        data.pQuestBoardList.pop_back();
        quest->pCurrentNum = quest->pTargetNum * static_cast<int>(quest->pQuestId % 4) / 3;
    }
    Quest& hunt = *data.pQuestReceivedList.front();
    hunt.pQuestType = Master::Quest::Type::Battle;
    hunt.pTargetModel = static_cast<int>(Master::Enemy::Type::SkeletonSoldier);
    for (int offer = 0; offer < Master::Quest::Details.size(); ++offer)
        data.AddQuestBoard();
}

GameContainerPtr chestInside() {
    GameData& data = Game::Data();
    const GameContainerPtr house = data.GetHouseFloorContainer();
    for (const GameItemPtr& item : house->GetItems()) {
        if (GameContainerPtr inside = data.GetItemContainer(item->id))
            return inside;
    }
    return data.GetItemContainer(GameItem::CreateWithAddonNoStack(Master::Addon::Type::WoodenChest, 1, house)->id);
}

FarmGrow& plot() {
    FarmGrow& farm = *Game::Data().GetAndCreateFarm(0, 0);
    farm.pPlantType = static_cast<int>(Master::Plant::Type::Potato);
    return farm;
}

void stockTown(GameData& data) {
    using Resource = Master::Resource::Type;
    for (const GameContainerPtr& bag : data.GetBagContainers()) {
        for (const GameItemPtr& item : bag->GetItems())
            data.CheckUnlocks(*item);
    }
    MapInfo& camp = *data.GetCurrentMapInfo();
    for (const Resource ware :
         {Resource::TreasureKeyGold, Resource::SuperLavaStone, Resource::SoulSlot, Resource::Honey}) {
        camp.pDragonShopPriceType.push_back(static_cast<int>(camp.pDragonShopPrice.size() % 2));
        camp.pDragonShopPrice.push_back(camp.pDragonShopPriceType.back() == 0 ? 120'000 : 50);
        camp.pDragonShopResModels.push_back(static_cast<int>(ware));
    }
    for (const GameContainerPtr chest = chestInside(); !chest->IsFull();)
        GameItem::CreateWithResourceNoStack(
            Master::Resource::Orders[std::ssize(chest->pItemIds) % Master::Resource::Orders.size()], 20, chest);
    plot().pIsComplete = true;
}

void offerBag() {
    SW::Set(SW::Index::BagSellerStatus, SW::BagSeller::Selled2);
    Game::Director().pCanvasBagSeller->Show();
}

void inspectPlot() {
    plot();
    Game::Director().pCanvasFarmCollect->Show(0, 0);
}

void offerTrip() {
    Game::Data().pHasReturnStone = true;
    Game::Director().pCanvasTrans->Show();
}

void askName() {
    Game::Director().Pause();
    Game::Director().pCanvasInputName->pCallback = [](const std::string&) { Game::Director().Resume(); };
    Game::Director().pCanvasInputName->Object().SetActive(true);
}

void describeWeapon() {
    Game::Director().pCanvasItemDetail->Build(Game::Leader().GetEquipId(Defines::EquipLayer::Weapon), false);
    Game::Director().pCanvasItemDetail->Show();
}

void offerEnhancement() {
    const std::string line =
        "この先は失敗すると装備が壊れてしまうかもしれないが、それでも本当に鍛えるつもりなのか、もう一度だけ聞かせてくれ。";
    Game::Director().pCanvasTalk->MessagesWithEnhance({line}, std::string(LongestName), false, 120, {}, {}, {});
}

/// The HUD with everything on it.
void enterBattle() {
    DirectorMain& director = Game::Director();
    Game::Data().pFloor = 1;
    Game::Data().pLanternOn = true;
    director.JumpMap(1, Master::GetTransPointX(1), Master::GetTransPointY(1), false, false, [&director] {
        const Vec2 ahead = Game::Leader().GetFootPos() + Vec2{0, -1};
        Enemy* foe = director.pEnemies->Add(Master::Enemy::Type::SkeletonSoldier, ahead, 1, false, false, true);
        foe->pStar = true;
        Game::Leader().SetLockedTarget(foe);
        director.pCanvasControl->DispSpecialBattle(true);
    });
}

/// The HUD as it is in another player's home.
void pretendVisit() {
    DirectorMain& director = Game::Director();
    director.pIsOtherMap = true;
    director.pOtherMapName = LongestName;
    director.pOtherMapAvatar = Master::Avatar::Type::NpcBlacksmith;
    director.pCanvasControl->SetViewMode(CanvasControl::ViewMode::OtherMap);
}

struct Opener {
    std::string_view name;
    void (*open)();
};

constexpr std::array Openers{
    Opener{"Battle", enterBattle},
    Opener{"Visit", pretendVisit},
    Opener{"CanvasTalk", offerEnhancement},
    Opener{"CanvasInputName", askName},
    Opener{"CanvasItemDetail", describeWeapon},
    Opener{"CanvasItemSelector", [] { Game::Director().pCanvasItemSelector->ShowForBuyer({}); }},
    Opener{"CanvasSettingNum", [] { Game::Director().pCanvasSettingNum->Show(999'999, 9999, {}); }},
    Opener{"CanvasAvatarSelector", [] { Game::Director().pCanvasAvatarSelector->Show({}); }},
    Opener{"CanvasHeroEmploy", [] { Game::Director().pCanvasHeroEmploy->Show(); }},
    Opener{"CanvasGraveSelector", [] { Game::Director().pCanvasGraveSelector->ShowWithCallback({}); }},
    Opener{"CanvasMemoryBook", [] { Game::Director().pCanvasMemoryBook->Show(); }},
    Opener{"CanvasQuestBoardMenu", [] { Game::Director().pCanvasQuestBoardMenu->Show(); }},
    Opener{"CanvasTrans", offerTrip},
    Opener{"CanvasBagSeller", offerBag},
    Opener{"CanvasFarmCollect", inspectPlot},
    Opener{"CanvasFarmPlant", [] { Game::Director().pCanvasFarmPlant->Show(0, 0); }},
    Opener{"CanvasItemExchanger", [] { Game::Director().pCanvasItemExchanger->Show(chestInside()->id); }},
    Opener{"CanvasStoneSelect", [] { Game::Director().pCanvasStoneSelect->Show(10, {}); }},
    Opener{"CanvasSoulSelector", [] { Game::Director().pCanvasSoulSelector->ShowWithCallback({}); }},
    Opener{"CanvasEnhance", [] { Game::Director().pCanvasEnhance->Show(); }},
    Opener{"CanvasAlchemy", [] { Game::Director().pCanvasAlchemy->Show(); }},
    Opener{"CanvasCooking", [] { Game::Director().pCanvasCooking->Show(); }},
    Opener{"CanvasCarpenter", [] { Game::Director().pCanvasCarpenter->Show(); }},
    Opener{"CanvasDragonPower", [] { Game::Director().pCanvasDragonPower->Show(); }},
    Opener{"CanvasDragonShop", [] { Game::Director().pCanvasDragonShop->Show(); }},
};

} // namespace

void Crowd() {
    GameData& data = Game::Data();
    data.pGold = data.pGems = Fortune;
    data.pHasLanternNormal = data.pHasReturnStone = true;
    fillBags(data);
    gatherHeroes(data);
    fillShortcuts(data);
    fillRecords(data);
    stockTown(data);
    Game::Director().pCanvasControl->RefreshShortcuts();
}

void Open(std::string_view name) {
    const auto* opener = std::ranges::find(Openers, name, &Opener::name);
    if (opener == Openers.end())
        throw std::runtime_error(fmt::format("there is no screen {} to open", name));
    opener->open();
}

} // namespace Deepcall::Testing::Showcase
