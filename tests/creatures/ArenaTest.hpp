/*
 * Prepares the ground for creature tests: it starts a game, moves the leader into an arena room,
 * and offers short ways to reach the party and the monsters.
 */
#pragma once

#include "core/services/Logs.hpp"
#include "core/state/GameItem.hpp"
#include "creatures/buffs/BuffsForCreature.hpp"
#include "engine/base/Random.hpp"
#include "masterdata/Master.hpp"
#include "support/Arena.hpp"
#include "support/StageTest.hpp"

namespace Deepcall::Testing {

using Job = Master::Hero::Job;
using Monster = Master::Enemy::Type;
using Slot = Defines::EquipLayer;
using Defines::Direction;

/// The first hero, alone in an empty room of the dungeon.
class ArenaTest : public TestOn<Arena> {
protected:
    void SetUp() override {
        Start();
        EnterRoom();
    }

    static Party& TheParty() { return *Director().pParty; }
    static Enemies& Monsters() { return *Director().pEnemies; }
    // Returns null when the buff is refused, as happens to a poison weaker than the one at work.
    static Buff* Give(Creature& creature_, Buff::Type type_, int level_ = 1) {
        return creature_.pBuffs->Add(creature_, type_, level_);
    }
    // Without a weapon the leader does not interfere with what a monster is meant to do or suffer.
    static void Disarm() { Leader().ResetEquip(Slot::Weapon, false); }
};

} // namespace Deepcall::Testing
