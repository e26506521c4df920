/*
 * Keeps the starting values, rates, weapons and skills of each job in one row and splits them at
 * compile time into the columns that other code indexes by job. HeroGrowth.cpp combines the HP,
 * MP, attack, defence and skill columns with a level, and GenerateName picks its name list by
 * gender. Being constexpr, the columns are ready before any dynamic initialisation runs.
 */
#include "masterdata/Hero.hpp"

#include "masterdata/Table.hpp"

namespace Master::Hero {
namespace {

using enum Job;
using Cat = Weapon::Category;
using enum Skill::Type;

// The table fills this aggregate by position, so members and table columns must keep the same
// order. Two swapped floats would still compile and exchange their meaning.
struct Row {
    Job kind;
    std::string_view key;
    std::string_view name;
    int gender;
    int hp;
    int mp;
    float hpTime;
    float hpValue;
    float mpTime;
    float mpValue;
    float attack;
    float defence;
    float evasion;
    float critical;
    float criticalDamage;
    // Copying a Row does not copy the elements of its lists. The arrays behind them last as long
    // as the static Rows.
    std::initializer_list<Weapon::Category> weapons;
    std::initializer_list<SkillRow> skills;
};

// clang-format off
constexpr Row Rows[]{
  // kind     key        name        gender   HP  MP time value time value   atk   def eva crit  dmg
    {Fighter, "Fighter", "剣士",     Male,   24, 10,   5,    1,   8, 0.6f, 0.6f, 0.5f,  5,   5, 100,
     {Cat::Dagger, Cat::Sword, Cat::Axe},
     {{3, Kaitengiri}, {10, Iaigiri}, {20, WeaponThrow}, {24, Cry}, {33, WeaponFlash}, {45, DaiKaitengiri},
      {62, MyououRush}, {70, Fury}}},
    {Witch,   "Witch",   "魔法使い", Female, 17, 20,   8, 0.8f,   5, 1.4f, 0.5f, 0.3f,  6,   3,  80,
     {Cat::Dagger, Cat::Staff},
     {{4, FireBall}, {12, IceBite}, {18, ChaingLightning}, {30, Refrect}, {42, SummonFlame}, {55, IceStorm},
      {68, Explosion}, {80, Meteor}}},
    {Archer,  "Archer",  "弓師",     Male,   19, 13,   7, 0.9f,   7, 0.8f, 0.4f, 0.4f, 10,   8,  90,
     {Cat::Dagger, Cat::Bow},
     {{9, PowerShot}, {16, PoisonShot}, {38, LightningShot}, {43, DoubleShot}, {58, GreaterPoisonShot},
      {65, TripleShot}, {74, RaijinShot}}},
    {Healer,  "Healer",  "治癒士",   Male,   20, 15,   6, 1.1f,   6,    1, 0.3f, 0.4f,  8,   2,  70,
     {Cat::Dagger, Cat::Staff},
     {{2, Heal}, {8, Cure}, {11, Guard}, {36, Tornado}, {43, GreaterHeal}, {49, GreaterCure}, {61, Aegis},
      {73, AirElemental}}},
};
// clang-format on

} // namespace

constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};
constexpr PerKind<std::string_view> LocNames = Pick{Rows, &Row::name};
constexpr PerKind<int> Genders = Pick{Rows, &Row::gender};
constexpr PerKind<int> InitialHP = Pick{Rows, &Row::hp};
constexpr PerKind<int> InitialMP = Pick{Rows, &Row::mp};
constexpr PerKind<float> InitialHPRecovTime = Pick{Rows, &Row::hpTime};
// Works together with the recovery time: a Fighter regains 1 percent every 5 seconds, so 12
// percent a minute, and a Witch 0.8 percent every 8 seconds, so 6 percent.
constexpr PerKind<float> InitialHPRecovValue = Pick{Rows, &Row::hpValue};
constexpr PerKind<float> InitialMPRecovTime = Pick{Rows, &Row::mpTime};
constexpr PerKind<float> InitialMPRecovValue = Pick{Rows, &Row::mpValue};
// A gain per level rather than a value at level 1: CalcAttackBase gives a Fighter 0 at level 1 and
// 0.6 at level 2.
constexpr PerKind<float> InitialAttackBase = Pick{Rows, &Row::attack};
constexpr PerKind<float> InitialDefenceBase = Pick{Rows, &Row::defence};
constexpr PerKind<float> EvaInc = Pick{Rows, &Row::evasion};
constexpr PerKind<float> CriticalProb = Pick{Rows, &Row::critical};
constexpr PerKind<float> CriticalDamage = Pick{Rows, &Row::criticalDamage};
constexpr PerKind<View<Weapon::Category>> EquipableCategories = Pick{Rows, &Row::weapons};
// HasSkill scans the list without relying on its order, but the header promises ascending levels,
// so insert a new skill by its level.
constexpr PerKind<View<SkillRow>> Skills = Pick{Rows, &Row::skills};

} // namespace Master::Hero
