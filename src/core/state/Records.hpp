#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace Deepcall {

class GameContainer;
class GameItem;
class CreatureStatus;
struct FarmGrow;
struct MapInfo;
struct MarketHold;
struct MissionEnemy;
struct Quest;

// The game state hands out its own records, to be changed in place. Whoever holds one may go on reading it after the
// state has dropped it.
using GameContainerPtr = std::shared_ptr<GameContainer>;
using GameItemPtr = std::shared_ptr<GameItem>;
using CreatureStatusPtr = std::shared_ptr<CreatureStatus>;
using FarmGrowPtr = std::shared_ptr<FarmGrow>;
using MapInfoPtr = std::shared_ptr<MapInfo>;
using MarketHoldPtr = std::shared_ptr<MarketHold>;
using MissionEnemyPtr = std::shared_ptr<MissionEnemy>;
using QuestPtr = std::shared_ptr<Quest>;

using GameContainerList = std::vector<GameContainerPtr>;
using GameItemList = std::vector<GameItemPtr>;

/// A row of an item category's table, given as a number or as that table's enumerator.
class ItemModel {
public:
    constexpr ItemModel(int row_) : mRow(row_) {}
    template <class Type>
    requires std::is_enum_v<Type>
    constexpr ItemModel(Type type_) : mRow(static_cast<int>(type_)) {}

    constexpr operator int() const { return mRow; }

private:
    int mRow;
};

} // namespace Deepcall
