#pragma once

#include "masterdata/Item.hpp"

/// The leg armours.
namespace Master::Legs {

// clang-format off
enum class Type {
    LongPants, WoodenLegs, BoneLegs, LeatherLegs, IronLegs, HighBoneLegs, InsectLegs, WizardBoots, SteelLegs,
    IndomitableLegs, MithrilLegs, SorcererLegs, FireLegs, DemonLegs, SasquatchBoots, FlyingLegs, Perseus,
};
// clang-format on
inline constexpr int Count = 17;

template <class T>
using PerKind = Column<Type, T, Count>;

extern const List<Type, Count> Orders;        ///< The kinds in display order.
extern const PerKind<std::string_view> Names; ///< Sprites of the atlas "Item".
extern const PerKind<std::string_view> LocNames;
extern const PerKind<std::int64_t> SellPirce;
extern const PerKind<std::string_view> Details;
extern const PerKind<Recipe> MakeRes; ///< All empty: equipment is found, never made.

/// The position in `Orders`, or -1.
inline int GetOrder(Type type_) {
    return Orders.Find(type_);
}

inline int GetOrder(int type_) {
    return GetOrder(Type{type_});
}

} // namespace Master::Legs
