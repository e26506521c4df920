#pragma once

#include "masterdata/Column.hpp"

/// The enumerations that the whole game shares.
namespace Defines {

/// `Up` is toward the top of the screen.
enum class Direction { None, Up, Down, Left, Right };

/// The value is the slot's index among a hero's equipment ids.
enum class EquipLayer { None, Weapon, Helm, Armor, Legs, Acc1, Acc2 };

inline constexpr EquipLayer EquipSlots[]{EquipLayer::Weapon, EquipLayer::Helm, EquipLayer::Armor,
                                         EquipLayer::Legs,   EquipLayer::Acc1, EquipLayer::Acc2};

enum class GageType { Hero, Enemy, Mp };

enum class Specie { Hero, Enemy, Npc };

/// `Field` is the home map and `ChaosRoad` the fixed floors; the rest are kinds of deep floor.
enum class FloorType { Field, ChaosRoad, Normal, NormalBoss, Flame, FlameBoss, Ice, IceBoss };

/// The length of a hero's equipment ids, in play and in the save.
inline constexpr int EquipLayerNum = 30;

/// Follow "Prefabs/UI/Gage" in the template's path.
inline constexpr Master::Column<GageType, std::string_view, 3> GageNames{{"Hero", "Enemy", "Mp"}};

} // namespace Defines
