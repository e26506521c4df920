#pragma once

#include "masterdata/Column.hpp"

/// The townspeople, and the things that are talked to like them.
namespace Master::Npc {

// clang-format off
enum class Type {
    Shopkeeper, Carpenter, Adboard, Transmage, Switch, Buyer, Bartender, Alchemist, Blacksmith, Priest, CaosGate,
    GateCristal, GateCristalBroken, Verusitu, Seller, Oldfighter, BagSeller, TreasureGate, EarthDragon1, EarthDragon2,
    EarthDragon3, Bed, Lamp, Hole, QuestBoard,
};
// clang-format on
inline constexpr int Count = 25;

template <class T>
using PerKind = Column<Type, T, Count>;

extern const PerKind<std::string_view> Names; ///< Follow "Prefabs/Npc/Npc" in the template's path.
extern const PerKind<std::string_view> LocNames;

} // namespace Master::Npc
