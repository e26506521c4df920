#pragma once

#include "masterdata/Column.hpp"

/// The kinds of thing that hold items.
namespace Master::Container {

enum class Type { Ground, Equip, Bag, TreasureBox, WoodenChest };
inline constexpr int Count = 5;

template <class T>
using PerKind = Column<Type, T, Count>;

extern const PerKind<std::string_view> Names; ///< Sprites of the atlas "Item".
extern const PerKind<std::string_view> LocNames;
extern const PerKind<int> Capacity; ///< The most stacks it holds.

} // namespace Master::Container
