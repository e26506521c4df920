#pragma once

#include "masterdata/Column.hpp"

/// The lights that maps place.
namespace Master::TileLight {

enum class Type { Priest, DungeonEnt, CaosGateCenter, CaosGateEye, GateCristal, GateCristalBroken, BarTable, Smith };
inline constexpr int Count = 8;

template <class T>
using PerKind = Column<Type, T, Count>;

extern const PerKind<std::string_view> Names; ///< Follow "Prefabs/TileLight/TileLight" in the asset's path.

} // namespace Master::TileLight
