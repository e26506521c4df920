/*
 * Chooses which monster stands at a spawn point and at what level. Floor number and layout type
 * decide the candidates: blocks are gathered up to a depth, unsuitable ones are dropped, and one
 * candidate is drawn at random. The candidate's block then sets the level range. Results for
 * ordinary and boss points go into the game state under a key of floor and position, so
 * `GetEnemyLevel` has an answer only after `GetAndCreateEnemyType` has run for that point.
 */
#include "masterdata/Chaos.hpp"

#include "core/state/GameData.hpp"
#include "engine/base/Random.hpp"
#include "masterdata/Enemy.hpp"
#include "masterdata/Master.hpp"
#include "world/map/MapInfo.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace Master::Chaos {
namespace {

using Deepcall::GameData;
using Defines::FloorType;
using Engine::Random::Range;

constexpr int FirstDeepFloor = LastFixedFloor + 1;
// The first deep floors bring back the five older blocks one by one, so the new blocks start five
// floors later.
constexpr int FirstDeepBlockFloor = FirstDeepFloor + FirstDeepBlock;
constexpr int FloorsPerBlock = 10;
constexpr int LevelSpread = 10;

constexpr int PerMille = 1000;
constexpr int DeepBossDraw = 0;
constexpr int LastShallowBossDraw = 20;
constexpr int FavouredSpecials = 3;
constexpr int FavouredSpecialChance = 250;
constexpr int LastGolemDraw = 10; ///< Of a draw from 0 to 99.

// Carries the block along because both the layout filter and the level depend on it.
struct Candidate {
    Enemy::Type type;
    int block;
};

using Pool = std::vector<Candidate>;

/// Ice monsters stay out of flame layouts, and flame monsters out of ice ones.
bool suits(int block, FloorType floorType) {
    switch (floorType) {
    case FloorType::Flame:
    case FloorType::FlameBoss: return block != IceBlock;
    case FloorType::Ice:
    case FloorType::IceBoss: return block != FlameBlock;
    default: return true;
    }
}

// The pool runs from the shallowest block to the deepest, which `pickFavouringDeepest` relies on.
// A `last` beyond the table is cut to the last block; a negative one gives an empty pool.
Pool gather(const Blocks& blocks, int first, int last) {
    Pool pool;
    for (int block = first; block <= std::min(last, BlockCount - 1); ++block) {
        for (const Enemy::Type type : blocks[block])
            pool.push_back({type, block});
    }
    return pool;
}

Pool suiting(Pool pool, FloorType floorType) {
    std::erase_if(pool, [&](const Candidate& candidate) { return !suits(candidate.block, floorType); });
    return pool;
}

bool isGolem(Enemy::Type type) {
    return type == Enemy::Type::Golem || type == Enemy::Type::RubyGolem || type == Enemy::Type::SapphireGolem;
}

// Each golem gets its own draw and stays in 11 of 100 cases, 0 to 10. Block 0 has other monsters,
// so the pool cannot run empty.
Pool withRareGolems(const Pool& pool) {
    Pool kept;
    for (const Candidate& candidate : pool) {
        if (!isGolem(candidate.type) || Range(0, 100) <= LastGolemDraw)
            kept.push_back(candidate);
    }
    return kept;
}

// The pool must not be empty, as no index would be valid.
Candidate pickAny(const Pool& pool) {
    return pool.at(Range(0, static_cast<int>(pool.size())));
}

// Tries the last three from the end at 25% each, so they win in 25%, 18.75% and about 14% of
// cases. Otherwise all candidates, these included, have equal chances.
Candidate pickFavouringDeepest(const Pool& pool) {
    const int count = static_cast<int>(pool.size());
    for (int fromEnd = 1; fromEnd <= std::min(FavouredSpecials, count); ++fromEnd) {
        if (Range(0, PerMille) < FavouredSpecialChance)
            return pool[count - fromEnd];
    }
    return pickAny(pool);
}

Candidate pickForPlainPoint(int floorNo, FloorType floorType) {
    // The blocks of the fixed floors come back one per floor, and the deep blocks only after all of them.
    const int lastBlock =
        floorNo >= FirstDeepBlockFloor ? calcBlockIndex(floorNo) : std::max(floorNo - FirstDeepFloor, 0);
    const int draw = Range(0, PerMille);
    // One draw in 1000, and only once a deep block is open. Before that, a draw of 0 falls through
    // to the shallow bosses below.
    if (draw == DeepBossDraw && lastBlock >= FirstDeepBlock)
        return pickAny(suiting(gather(BlockBoss, FirstDeepBlock, lastBlock), floorType));
    if (draw <= LastShallowBossDraw)
        return pickAny(gather(BlockBoss, 0, std::min(lastBlock, LastRoadBlock)));
    return pickAny(suiting(withRareGolems(gather(BlockNormal, 0, lastBlock)), floorType));
}

// The highest level of a block on this floor. On the first deep floor block 0 has 10 and block 1
// has 0; five floors later block 0 has 20.
int topLevel(int block, int floorNo) {
    if (block <= LastRoadBlock) {
        // Every floor lifts one of these blocks by a step, in turn.
        const int depth = floorNo - FirstDeepFloor;
        return LevelSpread * (depth / FirstDeepBlock + (depth % FirstDeepBlock >= block ? 1 : 0));
    }
    // One level per floor while the block is the newest, then two.
    const int floorsMet = floorNo - FirstDeepBlockFloor - FloorsPerBlock * (block - FirstDeepBlock) + 1;
    // The tenth floor gives 10 and the eleventh 2 * 11 - 10 = 12, so the two slopes join without a
    // jump.
    return floorsMet <= FloorsPerBlock ? floorsMet : 2 * floorsMet - FloorsPerBlock;
}

int drawLevel(int block, int floorNo) {
    const int bound = topLevel(block, floorNo) + 1;
    // A top level of 12 gives 3 to 12. For a top of 1 or less the lower limit always yields level
    // 1.
    return std::max(Range(bound - LevelSpread, bound), 1);
}

// The separators keep floor 1, x 23 apart from floor 12, x 3.
std::string keyOf(int floorNo, std::int64_t x, std::int64_t y) {
    return fmt::format("{}_{}_{}", floorNo, x, y);
}

} // namespace

int calcBlockIndex(int floor_no_) {
    // Division rounds toward zero, so below the first deep floor this steps back one block per ten
    // floors, starting from block 4.
    if (floor_no_ < FirstDeepBlockFloor)
        return LastRoadBlock + (floor_no_ - FirstDeepFloor) / FloorsPerBlock;
    return FirstDeepBlock + (floor_no_ - FirstDeepBlockFloor) / FloorsPerBlock;
}

Enemy::Type GetAndCreateEnemyType(int floor_no_, std::int64_t x_, std::int64_t y_, bool is_boss_, bool is_special_) {
    GameData& data = GameData::Instance();
    const FloorType floorType = data.GetMapInfo(floor_no_)->pFieldType;
    const std::string key = keyOf(floor_no_, x_, y_);
    // A remembered point keeps its monster whatever `is_boss_` says now. Special points skip the
    // memory and are drawn afresh on each call.
    if (const auto known = data.pChaosEnemyTypes.find(key); !is_special_ && known != data.pChaosEnemyTypes.end())
        return known->second;

    const auto poolOf = [&](const Blocks& blocks) {
        // Raises the -1 of the topmost floors to 0, so that the pool has at least block 0.
        return suiting(gather(blocks, 0, std::max(calcBlockIndex(floor_no_), 0)), floorType);
    };
    const Candidate picked = is_boss_      ? pickAny(poolOf(BlockBoss))
                             : is_special_ ? pickFavouringDeepest(poolOf(BlockSpecial))
                                           : pickForPlainPoint(floor_no_, floorType);
    const int level = drawLevel(picked.block, floor_no_);
    if (!is_special_) {
        // Type and level are stored together under one key, so that a known monster also has its
        // level.
        data.pChaosEnemyTypes[key] = picked.type;
        data.pChaosEnemyLevels[key] = level;
    }
    return picked.type;
}

int GetEnemyLevel(int floor_no_, std::int64_t x_, std::int64_t y_) {
    const auto& levels = GameData::Instance().pChaosEnemyLevels;
    const auto known = levels.find(keyOf(floor_no_, x_, y_));
    return known == levels.end() ? 1 : known->second;
}

RandomEnemyInfo GetRandomEnemy(int floor_no_, bool is_boss_) {
    const FloorType floorType = GameData::Instance().GetMapInfo(floor_no_)->pFieldType;
    const int lastBlock = calcBlockIndex(floor_no_);
    // With no block open the pool would be empty, so a fixed answer is given instead.
    if (lastBlock < 0)
        return {Enemy::Type::Slime, 1};
    const Candidate picked = pickAny(suiting(gather(is_boss_ ? BlockBoss : BlockNormal, 0, lastBlock), floorType));
    // The level formula counts from the first deep floor; above it the level is simply 1.
    return {picked.type, floor_no_ >= FirstDeepFloor ? drawLevel(picked.block, floor_no_) : 1};
}

} // namespace Master::Chaos
