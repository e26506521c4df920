#pragma once

#include "masterdata/Column.hpp"

/// The offers of the quest board.
namespace Master::Quest {

/// `Battle` counts kills of an enemy kind, `Correct` the pieces of a resource that are handed over.
enum class Type { None, Battle, Correct };
enum class RewardType { None, Gold, Gem, Resource };

struct Offer {
    int leastFloor; ///< Offered once the deepest floor reached is at least this.
    int weight;
    Type type;
    int target;
    int count;
    RewardType rewardType;
    int rewardModel;
    int rewardAmount;
};

/// The most quests that can be under way at once.
inline constexpr int ReceiveLimit = 10;

extern const List<Offer, 18> Details;

} // namespace Master::Quest
