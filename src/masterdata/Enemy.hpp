#pragma once

#include "masterdata/Loot.hpp"

/// The monsters and how they grow with their level.
namespace Master::Enemy {

// clang-format off
enum class Type {
    Slime, Rat, Bigpudy, HellSlime, Zombie, Skeleton, Golem, SkeletonSoldier, BrokenGolem, PoisonSlime, HellHound, Orc,
    OrcWarrior, OrcZombie, OrcArcher, OrcLord, MotherOrc, Blob, Spider, Gorm, PetitDemon, Peirugi, SkeletonKnight,
    SkeletonMage, DreadSpider, CurseSpider, Snail, Hornet, DeathTrap, Lynx, AcidFang, Wraith, Ghast, Gargoyle,
    GrimReaper, DeathFrog, DarkWitch, Cyclops, Titan, Poltergeist, Kerberos, BlackKnight, FreshWall, SandReaper, Troll,
    Kentauros, Minotauros, RubyGolem, Demon, ArcDemon, Saccubus, LavaSlime, LavaLizard, Efreet, Phoenix, Guilotine,
    Undine, FrostBear, Sasquatch, SapphireGolem,
};
// clang-format on
inline constexpr int Count = 60;

template <class T>
using PerKind = Column<Type, T, Count>;

extern const List<Type, Count> Orders;        ///< The kinds in display order.
extern const List<Type, 19> Specials;         ///< The monster of a special battle, by floor / 5.
extern const PerKind<std::string_view> Names; ///< Name the template, the soul icon and the portrait.
extern const PerKind<std::string_view> LocNames;
extern const PerKind<std::int64_t> Exps; ///< At level 1, as are `Hp`, `Atk` and `Def`.
extern const PerKind<std::int64_t> Hp;
extern const PerKind<float> InitialHPRecovTime;  ///< Seconds between recoveries.
extern const PerKind<float> InitialHPRecovValue; ///< Percent of the maximum per recovery.
extern const PerKind<int> Atk;
extern const PerKind<int> Def;
extern const PerKind<float> HitInc; ///< Percent, as are the next three.
extern const PerKind<float> EvaInc;
extern const PerKind<float> CriticalProb;
extern const PerKind<float> CriticalDamage;
extern const PerKind<std::string_view> SoulDetails;
extern const PerKind<View<LootRow>> Drops;

int CalcMaxHP(int level_, Type type_);
float CalcAttackBase(int level_, Type type_);
float CalcDefenceBase(int level_, Type type_);
std::int64_t CalcExp(int level_, Type type_);

/// The position in `Orders`, or -1.
inline int GetOrder(Type type_) {
    return Orders.Find(type_);
}

inline int GetOrder(int type_) {
    return GetOrder(Type{type_});
}

} // namespace Master::Enemy
