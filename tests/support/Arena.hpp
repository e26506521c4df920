#pragma once

#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "support/Game.hpp"

namespace Deepcall::Testing {

/// The game, with short cuts for staging a fight.
class Arena : public Game {
public:
    using Game::Game;

    /// Empties a floor, and stands the party in the middle of its widest room.
    void EnterRoom(int floor_no_ = 12);
    /// Where the leader was put.
    Vec2 Center() const { return mCenter; }

    /// A new member at the leader's feet, with its job's plainest weapon.
    static Hero& Recruit(Master::Hero::Job job_, int level_ = 1);
    /// One of each job, the first hero brought to that level too.
    static void RecruitAllJobs(int level_);
    static GameItemPtr Equip(Hero& hero_, Defines::EquipLayer layer_, Master::Item::Kind kind_);
    /// So much HP that no fight ends by its death.
    static void Toughen(Creature& creature_);

    /// An ordinary monster with its feet that far from the room's middle.
    Enemy& Spawn(Master::Enemy::Type type_, Vec2 offset_, int level_ = 1) const;
    /// Likewise, but it neither moves nor attacks.
    Enemy& SpawnDummy(Master::Enemy::Type type_, Vec2 offset_, int level_ = 1) const;

    static bool IsInWall(const Creature& creature_);

private:
    Vec2 mCenter{};
};

} // namespace Deepcall::Testing
