/*
 * Takes tests straight to a floor, an item, a companion or a death, without playing for it. The
 * methods change the running game's state directly, and only the changes of map let frames pass.
 */
#include "core/state/GameItem.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "support/Game.hpp"
#include "world/map/Travel.hpp"

namespace Deepcall::Testing {

void Game::JumpTo(int floor_no_, int x_, int y_) {
    Data().pFloor = floor_no_;
    Director().JumpMap(floor_no_, x_, y_, false, true);
    if (!WaitUntil([] { return !Director().IsChangingMap(); }))
        throw std::runtime_error("the change of map does not end");
}

void Game::EnterFloor(int floor_no_) {
    // JumpTo returns once the map has changed, but messages may still pause the world; Settle
    // reads those.
    const auto [x, y] = GetArrivalCell(floor_no_);
    JumpTo(floor_no_, x, y);
    Settle();
}

GameItemPtr Game::Give(Master::Resource::Type type_, std::int64_t count_) {
    return GameItem::CreateWithResourceNoStack(type_, count_, Bag());
}

GameItemPtr Game::Give(Master::Item::Kind piece_) {
    return GameItem::CreateWithEquip(piece_.category, piece_.model, Bag());
}

void Game::FillBags(std::int64_t stack_) {
    // Each stack takes an entry of its own instead of joining another, so every turn brings the
    // end nearer, which is when no bag is found.
    while (const GameContainerPtr bag = Data().FindNotFullBag())
        GameItem::CreateWithResourceNoStack(Master::Resource::Type::Stone, stack_, bag);
}

Hero& Game::Hire(Master::Hero::Job job_, int level_) {
    return *Director().pParty->Add(job_, level_);
}

void Game::Strike(Creature& target_, int damage_, Creature* attacker_) {
    target_.Hit(attacker_, damage_, target_.GetCenterPos(), Master::Sound::Type::None, Master::Sound::Type::None);
}

void Game::Kill(Creature& target_, Creature* attacker_) {
    // One more than the HP left: 250 HP take a hit of 251. The one also makes up for a fraction
    // lost in the cast.
    Strike(target_, static_cast<int>(target_.pStatus->pHp) + 1, attacker_);
}

} // namespace Deepcall::Testing
