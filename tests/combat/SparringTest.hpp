#pragma once

#include "combat/Facing.hpp"
#include "combat/skills/Skills.hpp"
#include "combat/weapons/Weapons.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Logs.hpp"
#include "creatures/buffs/BuffsForCreature.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Random.hpp"
#include "support/GameTest.hpp"

namespace Deepcall::Testing {

using Direction = Defines::Direction;
using Skill = Master::Skill::Type;
using WeaponType = Master::Weapon::Type;

inline constexpr std::array Directions{Direction::Up, Direction::Down, Direction::Left, Direction::Right};

/// An emptied dungeon floor whose creatures stand still: each has an attack of 100 and no defence, never misses,
/// never strikes critically and outlasts any skill.
class SparringTest : public GameTest {
protected:
    static constexpr std::int64_t FullHp = 1'000'000;
    static constexpr Vec2 Middle{30, 30};

    void SetUp() override;
    /// Enters the floor anew, with the leader alone at `Middle`, facing right.
    void Enter();

    // Creatures are placed by their centres.
    static Hero& AddHero(Vec2 center);
    static Enemy& AddEnemy(Vec2 center, Enemy::Type type = Enemy::Type::PoisonSlime);
    static void Place(Creature& creature, Vec2 center);
    static void Arm(Hero& hero, WeaponType type);

    static void Cast(Skill skill, Creature& caster) { Runner().UseSkill(skill, &caster); }
    static Skills& Runner() { return *Director().pSkills; }
    static int LiveHitBoxes();
    static std::int64_t Lost(const Creature& creature) { return FullHp - creature.pStatus->pHp; }

    /// The floating numbers that have appeared since the last call; a miss counts as 0.
    std::vector<int> TakeBlows() { return std::exchange(mBlows, {}); }

private:
    static void makeDummy(Creature& creature, Vec2 center);
    void noteBlows();

    std::vector<int> mBlows;
    std::uint64_t mNewestNumber = 0;
};

/// The target adds up to a tenth to every blow.
inline testing::Matcher<int> About(int damage) {
    return testing::AllOf(testing::Ge(damage), testing::Le(damage + damage / 10));
}

} // namespace Deepcall::Testing
