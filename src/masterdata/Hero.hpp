#pragma once

#include "masterdata/Skill.hpp"
#include "masterdata/Weapon.hpp"

/// The four jobs and how a hero grows.
namespace Master::Hero {

enum class Job { Fighter, Witch, Archer, Healer };
inline constexpr int Count = 4;

template <class T>
using PerKind = Column<Job, T, Count>;

inline constexpr int Male = 0;
inline constexpr int Female = 1;

/// A hero knows the skill from this level on.
struct SkillRow {
    int level;
    Skill::Type skill;
};

extern const PerKind<std::string_view> Names; ///< Name both the template and the figure.
extern const PerKind<std::string_view> LocNames;
extern const PerKind<int> Genders; ///< `Male` or `Female`.
extern const PerKind<int> InitialHP;
extern const PerKind<int> InitialMP;
extern const PerKind<float> InitialHPRecovTime;  ///< Seconds between recoveries.
extern const PerKind<float> InitialHPRecovValue; ///< Percent of the maximum per recovery.
extern const PerKind<float> InitialMPRecovTime;
extern const PerKind<float> InitialMPRecovValue;
extern const PerKind<float> InitialAttackBase;  ///< Gained per level.
extern const PerKind<float> InitialDefenceBase; ///< Gained per level.
extern const PerKind<float> EvaInc;             ///< Percent, as are the next two.
extern const PerKind<float> CriticalProb;
extern const PerKind<float> CriticalDamage;
extern const PerKind<View<Weapon::Category>> EquipableCategories;
extern const PerKind<View<SkillRow>> Skills; ///< In ascending order of level.

bool HasSkill(Job job_, Skill::Type skill_, int level_);
/// The experience that leads from this level to the next.
std::int64_t CalcNextExp(int current_level_);
int CalcMaxHP(int level_, Job job_);
int CalcMaxMP(int level_, Job job_);
/// Before equipment; 0 at level 1.
float CalcAttackBase(int level_, Job job_);
float CalcDefenceBase(int level_, Job job_);
/// The price of hiring, which is the same for every job.
std::int64_t CalcEmployGold(int level_, Job job_);

} // namespace Master::Hero
