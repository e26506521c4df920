#pragma once

#include "masterdata/Item.hpp"

/// The weapons. `Skill` is the kind that the hit boxes of skills carry.
namespace Master::Weapon {

// clang-format off
enum class Type {
    Skill, Dagger, Baselard, Keris, PoisonDagger, MithrilRapier, BloodSucker, AssassinDagger, Longsword, Scimitar,
    Katana, BastardSword, Claymore, Flamberge, Raikiri, BloodSword, LightSword, DestroySword, Excalibur, IronAxe,
    BattleAxe, Halbert, EarthAxe, MinotaurusAxe, CrossAxe, OgreAxe, ThorAxe, WoodRod, MagicWand, SlimeRod, BraveRod,
    WizardRod, HolyRod, SageRod, Asclepius, DemonicWand, WoodenBow, LongBow, BattleBow, ElvenBow, HeavyBow, Rainbow,
    Mithtral, Artemis, CharmRod, GuilotineSword,
};
// clang-format on
inline constexpr int Count = 46;

template <class T>
using PerKind = Column<Type, T, Count>;

enum class Category { Skill, Dagger, Sword, Axe, Staff, Bow };

extern const List<Type, Count> Orders;        ///< The kinds in display order.
extern const PerKind<std::string_view> Names; ///< Name both the icon and the template of the swing.
extern const PerKind<std::string_view> LocNames;
extern const PerKind<Category> Categories;
extern const PerKind<float> ShortRanges;   ///< Reach in cells.
extern const PerKind<float> AttackFreezes; ///< Seconds in which the hero does nothing else.
extern const PerKind<float> AttackDelays;  ///< Seconds between swings, before the hero's speed.
extern const PerKind<int> Damages;
extern const PerKind<float> HitIncs; ///< Percent; replaces the wielder's hit chance.
extern const PerKind<std::int64_t> SellPirce;
extern const PerKind<std::string_view> Details;
extern const PerKind<Recipe> MakeRes; ///< All empty: equipment is found, never made.

/// Empty for the `Skill` kind.
std::string_view GetCategoryName(Type type_);

/// The position in `Orders`, or -1.
inline int GetOrder(Type type_) {
    return Orders.Find(type_);
}

inline int GetOrder(int type_) {
    return GetOrder(Type{type_});
}

} // namespace Master::Weapon
