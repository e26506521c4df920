#pragma once

#include "masterdata/Column.hpp"

/// The background music.
namespace Master::Music {

enum class Type { None, Field, Floor, BossFloor, RareBattle, SpecialBattle, LastBoss, Chaos, FireCold, TreasureRoom };
inline constexpr int Count = 10;

template <class T>
using PerKind = Column<Type, T, Count>;

extern const PerKind<std::string_view> Names; ///< Follow "Musics/Music" in the asset's path.

} // namespace Master::Music
