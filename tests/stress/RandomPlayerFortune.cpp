// What befalls the random player: states that honest play reaches too, but only after hours.

#include "stress/RandomPlayer.hpp"

#include "core/Floors.hpp"
#include "masterdata/Acc.hpp"
#include "masterdata/Armor.hpp"
#include "masterdata/Helm.hpp"
#include "masterdata/Legs.hpp"
#include "masterdata/Weapon.hpp"
#include "support/Arena.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "world/map/Travel.hpp"
#include "world/objects/Drops.hpp"

namespace Deepcall::Testing {
namespace {

using Category = GameItem::Category;

constexpr int LargestParty = 6;
// meetMonster adds nobody once this many are about; monsters that come some other way are not held
// to it.
constexpr int MostMonsters = 60;
constexpr float DaySeconds = 1800;

bool isInDungeon() {
    // Every floor but home counts, the treasure room included.
    return Game::Data().pFloor != Floors::Home;
}

/// Also during a pause: what is in the air flies on.
bool isInDanger() {
    return !Game::Director().pEnemies->GetEnemyList().empty();
}

Master::Item::Kind anyEquipment(Dice& dice) {
    // One row is drawn from each of the five lists, and then one of the five rows. So weapons come
    // up one time in five however long their list is, and every call takes six draws.
    const std::array<Master::Item::Kind, 5> kinds{dice.Pick(Master::Weapon::Orders), dice.Pick(Master::Helm::Orders),
                                                  dice.Pick(Master::Armor::Orders), dice.Pick(Master::Legs::Orders),
                                                  dice.Pick(Master::Acc::Orders)};
    const Master::Item::Kind kind = dice.Pick(kinds);
    // That row stands for the skills' hit boxes, and is never an item.
    return kind == Master::Weapon::Type::Skill ? Master::Weapon::Type::LongBow : kind;
}

} // namespace

/// Home, or as deep as the party has been, or a little deeper.
void RandomPlayer::travel() {
    GameData& data = Game::Data();
    const bool homewards = isInDungeon() && mDice.OneIn(3);
    // A party that has reached floor 3 may be sent to floors 1 to 7, as long as LastFixed is not
    // less than 7. Past LastFixed there is no margin: the deepest floor reached is the limit.
    const int deepest =
        data.pMaxFloor < Floors::LastFixed ? std::min(data.pMaxFloor + 4, Floors::LastFixed) : data.pMaxFloor;
    // Once LastFixed is in range, one draw in eight goes straight to it, since an even choice
    // among many floors would seldom hit it.
    const bool toGate = deepest >= Floors::LastFixed && mDice.OneIn(8);
    const int below = toGate ? Floors::LastFixed : 1 + mDice.Below(deepest);
    // From another map the only way is home, whatever was drawn. The floor below is drawn in that
    // case too, and is then not used.
    const int floor = homewards || Game::Director().pIsOtherMap ? Floors::Home : below;
    note(fmt::format("  floor {}", floor));
    TravelTo(floor);
}

void RandomPlayer::receiveGoods() {
    GameData& data = Game::Data();
    const GameContainerPtr bag = data.FindNotFullBag();
    // With every bag full nothing is given. One bag, picked at random, loses about a third of its
    // items, so that a later call may find room again.
    if (!bag) {
        // A full bag is worth having for a while, not for good.
        for (const GameItemPtr& item : mDice.Pick(data.GetBagContainers())->GetItems()) {
            if (mDice.OneIn(3))
                data.RemoveItem(item);
        }
        return;
    }

    // Drawn ahead of the switch, so it takes its draw even for a soul or a piece of equipment,
    // which have no use for it.
    const int count = mDice.Range(1, 60);
    // Cases 0 to 3 come up one time in six each. 4 and 5 both fall to the default, so a resource
    // of any kind is twice as likely as the others.
    switch (mDice.Below(6)) {
    case 0: GameItem::CreateWithAddon(mDice.Pick(Master::Addon::Orders), count, {bag}); break;
    case 1: GameItem::CreateWithSoul(mDice.Pick(Master::Enemy::Orders), bag); break;
    case 2: {
        const auto [category, model] = anyEquipment(mDice);
        GameItem::CreateWithEquip(category, model, bag);
        break;
    }
    case 3: {
        using enum Master::Resource::Type;
        GameItem::CreateWithResource(mDice.Pick(std::array{Iron, Stringy, Log, Transtone}), count, {bag});
        break;
    }
    default: GameItem::CreateWithResource(mDice.Pick(Master::Resource::Orders), count, {bag});
    }
    // What the create calls return is not kept, so the whole bag is gone through, with the items
    // that were there before.
    for (const GameItemPtr& item : bag->GetItems())
        data.CheckUnlocks(*item);
}

/// The leader's or a follower's, whatever its job.
void RandomPlayer::changeWeapon() {
    Hero& hero = *mDice.Pick(Game::Director().pParty->GetHeroList());
    const Master::Item::Kind kind = anyEquipment(mDice);
    // Four out of five calls end here, because anyEquipment draws from all five categories. Room
    // is asked of the front bag alone, since that is where Arena::Equip puts the new piece.
    if (hero.IsAlive() && kind.category == Category::Weapon && !Game::Data().GetBagContainers().front()->IsFull())
        Arena::Equip(hero, Defines::EquipLayer::Weapon, kind);
}

void RandomPlayer::changeWealth() {
    constexpr std::array Sums{0, 7, 300, 20'000, 5'000'000};
    Game::Data().pGold = mDice.Pick(Sums);
    Game::Data().pGems = mDice.Pick(Sums);
}

void RandomPlayer::learnShortcut() {
    GameData& data = Game::Data();
    const int slot = mDice.Below(data.pShortcutNum);
    Hero& hero = *mDice.Pick(Game::Director().pParty->GetHeroList());
    const auto skills = hero.GetUsableSkills();
    const GameItemList goods = data.FindItemsWithCategoryInBag(Category::Resource);
    // With skills to choose from, two calls in three set a skill; the rest set a resource out of
    // the bags. If there is neither, the slot stays as it was.
    if (!skills.empty() && !mDice.OneIn(3))
        data.SetShortcutSkill(slot, hero.id, mDice.Pick(skills));
    else if (!goods.empty())
        data.SetShortcutResource(slot, Master::Resource::Type{mDice.Pick(goods)->pModel});
    hero.pStatus->pMp = hero.pStatus->pMaxMp;
    // The slots were set in the game data, so the canvas is told to show them anew.
    Game::Director().pCanvasControl->RefreshShortcuts();
}

void RandomPlayer::recruit() {
    if (mChapter == Chapter::Early || Game::Director().pParty->GetMemberCount() >= LargestParty)
        return;
    const Master::Hero::Job job{mDice.Below(Master::Hero::Count)};
    Arena::Recruit(job, 1 + mDice.Below(Game::Data().pMaxFloor));
}

void RandomPlayer::meetMonster() {
    Enemies& enemies = *Game::Director().pEnemies;
    if (!isInDungeon() || std::ssize(enemies.GetEnemyList()) >= MostMonsters)
        return;
    const Master::Enemy::Type type = mDice.Pick(Master::Enemy::Orders);
    note(fmt::format("  {}", Master::Enemy::Names[type]));
    // The spot is at the feet of the last in the party, turned by ReverseYPos because Add takes
    // its y the other way up, as in Arena::Spawn.
    const Vec2 spot = Game::Director().ReverseYPos(Game::Director().pParty->GetTail()->GetFootPos());
    Enemy& enemy = *enemies.Add(type, spot, 1 + mDice.Below(Game::Data().pMaxFloor), false, false, false);
    // One in three gets ten million HP, which makes for a long fight.
    if (mDice.OneIn(3))
        Arena::Toughen(enemy);
    wait();
}

void RandomPlayer::slayMonsters() {
    // The loop runs over a copy, so a kill may change the director's list meanwhile. The entry and
    // the leader are tested anew each time, because Game::Leader throws when there is none.
    for (const Ref<Enemy>& enemy : std::vector(Game::Director().pEnemies->GetEnemyList())) {
        if (enemy && Game::Director().pParty->GetLeader() && !mDice.OneIn(20))
            Arena::Kill(*enemy, &Game::Leader());
    }
}

void RandomPlayer::die() {
    // Drawn once for the whole party: one time in three everybody falls, and otherwise each hero
    // has a chance of one in three. For a single hero that makes 1/3 + 2/3 * 1/3, or 5 in 9.
    // Without enemies nobody dies.
    const bool all = mDice.OneIn(3);
    for (const Ref<Hero>& hero : Game::Director().pParty->GetHeroList()) {
        if (isInDanger() && (all || mDice.OneIn(3)))
            Arena::Kill(*hero);
    }
}

void RandomPlayer::passTime() {
    const int seconds = mDice.Pick(std::array{60, 4000, 700'000});
    // The game and the market advance by the same number of seconds, at most about eight days. The
    // neighbour moves afterwards, so its requests are answered at the new time.
    pGame.Elapse(seconds);
    pMarket.AdvanceClock(seconds);
    pMarket.MoveNeighbour(mDice);
    Game::Data().pFieldUpdateTime = mDice.Range(0.0f, DaySeconds);
    // Each farm gains 1800 seconds, whichever span was drawn above.
    for (const FarmGrowPtr& farm : Game::Data().pFarms)
        farm->pFieldUpdateTime += DaySeconds;
}

} // namespace Deepcall::Testing
