#pragma once

#include "masterdata/Loot.hpp"

/// The chests and their loot.
namespace Master::Treasure {

/// Normal, rare and boss chests in turn, each named after the first floor it belongs to.
// clang-format off
enum class Type {
    N1, R1, B5, N6, R6, B10, N11, R11, B15, N16, R16, B20, N21, R21, B25, N26, R26, B30, N31, R31, B35, N36, R36, B40,
    N41, R41, B45, N46, R46, B50, N51, R51, B55, N61, R61, B65, N71, R71, B75, N81, R81, B85, N91, R91, B95,
};
// clang-format on
inline constexpr int Count = 45;

template <class T>
using PerKind = Column<Type, T, Count>;

enum class ImageType { Normal, Red, Blue, Gold };

inline constexpr int NormalLogic = 0;
inline constexpr int RareLogic = 1;
inline constexpr int BossLogic = 2;

extern const PerKind<int> LogicType; ///< `NormalLogic`, `RareLogic` or `BossLogic`.
extern const PerKind<View<LootRow>> Items;

/// Band k holds the floors 5k + 1 to 5k + 5; the last one also serves everything deeper.
inline constexpr int BandCount = 20;
extern const List<Type, BandCount> GeneralTypes;
extern const List<Type, BandCount> BossTypes;
extern const List<Type, BandCount> RareTypes;

/// The sprite's cell is the name followed by "01" while the chest is closed and by "02" once it is open.
inline constexpr Column<ImageType, std::string_view, 4> ImageNames{{"TB01", "TB02", "TB03", "TB04"}};

} // namespace Master::Treasure
