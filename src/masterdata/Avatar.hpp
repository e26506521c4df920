#pragma once

#include "masterdata/Item.hpp"

namespace Engine {
struct Sprite;
}

/// The portraits of heroes, townspeople and monsters.
namespace Master::Avatar {

/// The healer comes before the archer here, unlike in `Hero::Job`. The dummies are spare slots.
// clang-format off
enum class Type {
    HeroFighter, HeroWitch, HeroHealer, HeroArcher,
    HeroDummy04, HeroDummy05, HeroDummy06, HeroDummy07, HeroDummy08, HeroDummy09, HeroDummy10, HeroDummy11, HeroDummy12,
    HeroDummy13, HeroDummy14, HeroDummy15, HeroDummy16, HeroDummy17, HeroDummy18, HeroDummy19, HeroDummy20, HeroDummy21,
    HeroDummy22, HeroDummy23, HeroDummy24, HeroDummy25, HeroDummy26, HeroDummy27, HeroDummy28, HeroDummy29,
    NpcShopkeeper, NpcCarpenter, NpcBuyer, NpcBartender, NpcAlchemist, NpcBlacksmith, NpcPriest, NpcOldfighter,
    NpcVerusitu,
    NpcDummy09, NpcDummy10, NpcDummy11, NpcDummy12, NpcDummy13, NpcDummy14, NpcDummy15, NpcDummy16, NpcDummy17,
    NpcDummy18, NpcDummy19, NpcDummy20, NpcDummy21, NpcDummy22, NpcDummy23, NpcDummy24, NpcDummy25, NpcDummy26,
    NpcDummy27, NpcDummy28, NpcDummy29, NpcDummy30, NpcDummy31, NpcDummy32, NpcDummy33, NpcDummy34, NpcDummy35,
    NpcDummy36, NpcDummy37, NpcDummy38, NpcDummy39,
    EnemySlime, EnemyRat, EnemyBigpudy, EnemyHellSlime, EnemyZombie, EnemySkeleton, EnemyGolem, EnemySkeletonSoldier,
    EnemyBrokenGolem, EnemyPoisonSlime, EnemyHellhound, EnemyOrc, EnemyOrcWarrior, EnemyOrcZombie, EnemyOrcArcher,
    EnemyOrcLord, EnemyMotherOrc, EnemyBlob, EnemySpider, EnemyGorm, EnemyPetitDemon, EnemyPeirugi, EnemySkeletonKnight,
    EnemySkeletonMage, EnemyDreadSpider, EnemyCurseSpider, EnemySnail, EnemyHornet, EnemyDeathTrap, EnemyLynx,
    EnemyAcidFang, EnemyWraith, EnemyGhast, EnemyGargoyle, EnemyGrimReaper, EnemyDeathFrog, EnemyDarkWitch,
    EnemyCyclops, EnemyTitan, EnemyPoltergeist, EnemyKerberos, EnemyBlackKnight, EnemyFreshWall, EnemySandReaper,
    EnemyTroll, EnemyKentauros, EnemyMinotauros, EnemyRubyGolem, EnemyDemon, EnemyArcDemon, EnemySaccubus,
    EnemyLavaSlime, EnemyLavaLizard, EnemyEfreet, EnemyPhoenix, EnemyGuilotine, EnemyUndine, EnemyFrostBear,
    EnemySasquatch, EnemySapphireGolem,
};
// clang-format on
inline constexpr int Count = 130;

template <class T>
using PerKind = Column<Type, T, Count>;

extern const List<Type, 73> Order;            ///< The real portraits, as the picker lists them.
extern const PerKind<std::string_view> Names; ///< Sprites of the atlas "Avatar"; empty for a spare slot.

/// The sprite loader's default image for a spare slot.
const Engine::Sprite* LoadSprite(Type type_);

constexpr Type EnemyTypeToAvatarType(Enemy::Type enemy_type_) {
    return Type{static_cast<int>(Type::EnemySlime) + static_cast<int>(enemy_type_)};
}

} // namespace Master::Avatar
