#pragma once

#include "masterdata/Addon.hpp"

/// The placed items that answer to a tap.
namespace Master::UsableLockdownItem {

inline constexpr List<Item::Kind, 4> Items{
    {Addon::Type::WoodenChest, Addon::Type::Bed, Addon::Type::Kitchen, Addon::Type::MemoryBook}};

constexpr bool Usable(Item::Category category_, int model_) {
    return Items.Find({category_, model_}) >= 0;
}

} // namespace Master::UsableLockdownItem
