#pragma once

#include "masterdata/Defines.hpp"
#include "masterdata/Item.hpp"
#include "masterdata/Point.hpp"

namespace Deepcall {
struct MapInfo;
}

/// The deep floors: which layout a floor gets, what lies in it and which monsters live there.
namespace Master::Chaos {

inline constexpr int LayoutCount = 42;
inline constexpr int BlockCount = 10;
/// The blocks before this one hold the monsters of the fixed floors.
inline constexpr int FirstDeepBlock = 5;
inline constexpr int LastRoadBlock = FirstDeepBlock - 1;
inline constexpr int FlameBlock = 7;
inline constexpr int IceBlock = 8;

/// A stone (`kind` is a `Resource::Type`) or a chest (a `Treasure::Type`) that a layout may hold.
struct SpawnRow {
    int chance; ///< Per mille.
    int kind;
    int x;
    int y;
    int coolTime; ///< Seconds.
};

struct RandomEnemyInfo {
    Enemy::Type type{};
    int level = 0;
};

template <class T>
using PerLayout = List<T, LayoutCount>;
using Blocks = List<View<Enemy::Type>, BlockCount>;

/// How many layouts each floor type has. The layout rows follow the same order.
inline constexpr Column<Defines::FloorType, int, 8> FieldNum{{0, 0, 10, 10, 10, 5, 5, 2}};

extern const PerLayout<Point> treasureGatePoint; ///< `NoGate` in a layout without one.
extern const PerLayout<Point> transPointUp;      ///< At the stairs that lead up: the arrival when coming down.
extern const PerLayout<Point> transPointDown;    ///< At the stairs that lead down: the arrival when coming up.
extern const PerLayout<View<SpawnRow>> Stones;
extern const PerLayout<View<SpawnRow>> Treasures;

// Every monster stands in exactly one depth block of one of these lists.
extern const Blocks BlockNormal;
extern const Blocks BlockBoss;
extern const Blocks BlockSpecial;

/// Draws the layout of a deep floor that has no record yet.
Deepcall::MapInfo CalcMap(int floor_no_);
/// The record's layout row; 0 for the home map and the fixed floors.
int calcDataIndex(const Deepcall::MapInfo& info_);
/// Turns an `IceBoss` record of a floor that is no boss floor into an `Ice` one, so pass the game state's own.
Point GetTransPointUp(Deepcall::MapInfo& info_);
Point GetTransPointDown(const Deepcall::MapInfo& info_);
Point GetTreasureGatePoint(const Deepcall::MapInfo& info_);
View<SpawnRow> GetStones(const Deepcall::MapInfo& info_);
View<SpawnRow> GetTreasures(const Deepcall::MapInfo& info_);

/// The deepest block met on a floor: -1 on floors 0 and 1, and beyond the last block from floor 106 on.
int calcBlockIndex(int floor_no_);
/// The monster of a spawn point. Unless it is special, it and its level are remembered until the party goes home.
Enemy::Type GetAndCreateEnemyType(int floor_no_, std::int64_t x_, std::int64_t y_, bool is_boss_, bool is_special_);
/// The remembered level of a spawn point, or 1.
int GetEnemyLevel(int floor_no_, std::int64_t x_, std::int64_t y_);
/// A monster for the treasure room of that floor. Nothing is remembered.
RandomEnemyInfo GetRandomEnemy(int floor_no_, bool is_boss_);

// The monsters of the fixed floors.
bool IsChaosLoadNormalEnemy(Enemy::Type type_);
bool IsChaosLoadBossEnemy(Enemy::Type type_);
bool IsChaosLoadSpecialEnemy(Enemy::Type type_);
// The monsters that only the deep floors have.
bool IsChaosNormalEnemy(Enemy::Type type_);
bool IsChaosBossEnemy(Enemy::Type type_);
bool IsChaosSpecialEnemy(Enemy::Type type_);
bool IsFlameEnemy(Enemy::Type type_);
bool IsIceEnemy(Enemy::Type type_);

} // namespace Master::Chaos
