/*
 * Advances the parts of the state that grow with play: the quest board, the counts of enemies, the
 * unlocked addons and products, and the blacksmith's luck. Quests and luck are drawn at random
 * from tables, while unlocks follow from the items that MoveItem passes to CheckUnlocks.
 */
#include "core/state/GameData.hpp"

#include "core/Chance.hpp"
#include "core/state/Lists.hpp"

namespace Deepcall {
namespace {

constexpr std::size_t BoardCapacity = 11;

/// A draw up to `bound` takes the luck from `from` to `to`. The first row that fits decides; without one it stays.
struct LuckStep {
    int from;
    // Inclusive. The rows of one starting luck must stand in rising order of this value: from 0,
    // draws up to 249 give -1, those from 250 to 599 give 1, and higher ones change nothing.
    int bound;
    int to;
};

// clang-format off
constexpr LuckStep LuckSteps[]{
    {-4,  19,  4}, {-4,  39,  3}, {-4,  59,  2}, {-4,  79,  1}, {-4, 99, 0}, {-4, 119, -1}, {-4, 139, -2}, {-4, 799, -3},
    {-3,  99, -4}, {-3, 599, -2},
    {-2, 149, -3}, {-2, 599, -1},
    {-1, 199, -2}, {-1, 599,  0},
    { 0, 249, -1}, { 0, 599,  1},
    { 1, 299,  0}, { 1, 599,  2},
    { 2, 349,  1}, { 2, 599,  3},
    { 3, 399,  2}, { 3, 599,  4},
    { 4,  19, -4}, { 4,  39, -3}, { 4,  59, -2}, { 4,  79, -1}, { 4, 99, 0}, { 4, 119,  1}, { 4, 139,  2}, { 4, 799,  3},
};
// clang-format on

bool holdsOffer(const std::vector<QuestPtr>& quests_, const Master::Quest::Offer& offer_) {
    // The reward isn't compared, so two offers that differ only in it count as the same.
    return std::ranges::any_of(quests_, [&](const QuestPtr& quest) {
        return quest->pQuestType == offer_.type && quest->pTargetModel == offer_.target &&
               quest->pTargetNum == offer_.count;
    });
}

// The loop doesn't stop at a match, so one item can unlock several products.
void unlockProducts(const auto& rows_, const GameItem& item_, std::vector<Master::Resource::Type>& unlocked_) {
    for (const Master::Resource::Unlock& row : rows_) {
        if (item_.Is(row.key.category, row.key.model))
            AddUnique(unlocked_, row.product);
    }
}

} // namespace

void GameData::AddQuestBoard() {
    // Quests already received don't count towards the limit, though their offers are ruled out
    // below.
    if (pQuestBoardList.size() >= BoardCapacity)
        return;
    const auto* offer = DrawWeighted(Master::Quest::Details, [this](const Master::Quest::Offer& row) {
        const bool taken = holdsOffer(pQuestBoardList, row) || holdsOffer(pQuestReceivedList, row);
        // A weight of 0 keeps out offers for floors not yet reached and those already held.
        return row.leastFloor <= pMaxFloor && !taken ? row.weight : 0;
    });
    if (!offer)
        return;
    // The id is raised before use, and only once an offer has been found, so a failed draw uses up
    // no id.
    pQuestBoardList.push_back(std::make_shared<Quest>(Quest{.pQuestId = ++pQuestMaxId,
                                                            .pQuestType = offer->type,
                                                            .pTargetModel = offer->target,
                                                            .pTargetNum = offer->count,
                                                            .pRewardType = offer->rewardType,
                                                            .pRewardModel = offer->rewardModel,
                                                            .pRewardNum = offer->rewardAmount}));
}

// Each type has one entry: the first call creates it with 1, the second makes it 2.
void GameData::AddMissionEnemy(Master::Enemy::Type type_) {
    if (const auto page = FirstWhere(pMissionEnemies, [&](const MissionEnemy& enemy) { return enemy.pType == type_; }))
        ++page->pCount;
    else
        pMissionEnemies.push_back(std::make_shared<MissionEnemy>(MissionEnemy{.pType = type_, .pCount = 1}));
}

void GameData::CheckUnlocks(const GameItem& item_) {
    CheckAddonUnlock(item_);
    CheckAlchemyUnlock(item_);
    CheckCookingUnlock(item_);
}

void GameData::CheckAddonUnlock(const GameItem& item_) {
    // The row number is the addon type itself, so UnlockKeys must keep the order of Type. The
    // resource tables name the product in the row instead.
    for (int row = 0; row < Master::Addon::Count; ++row) {
        const Master::Item::Kind& key = Master::Addon::UnlockKeys[row];
        if (item_.Is(key.category, key.model))
            AddUnique(pAddonUnlocks, Master::Addon::Type{row});
    }
}

void GameData::CheckAlchemyUnlock(const GameItem& item_) {
    unlockProducts(Master::Resource::AlchemyUnlockKeys, item_, pAlchemyUnlocks);
}

void GameData::CheckCookingUnlock(const GameItem& item_) {
    unlockProducts(Master::Resource::CookingUnlockKeys, item_, pCookingUnlocks);
}

void GameData::ChangeBlacksmithLuck() {
    // Reset even when the draw leaves the luck as it is.
    pLastBlacksmithLuckTime = 0;
    const int draw = DrawPerMille();
    // A luck of -4 and a draw of 25 pass over the bound 19 and stop at 39, so the luck becomes 3.
    const auto* step = std::ranges::find_if(
        LuckSteps, [&](const LuckStep& row) { return row.from == pBlacksmithLuck && draw <= row.bound; });
    if (step != std::end(LuckSteps))
        pBlacksmithLuck = step->to;
}

} // namespace Deepcall
