#pragma once

#include "masterdata/Quest.hpp"

#include <cstdint>

namespace Deepcall {

/// A quest on the board, or one that the player has accepted.
struct Quest {
    std::int64_t pQuestId = 0;
    Master::Quest::Type pQuestType{};
    int pTargetModel = 0; ///< The enemy kind to defeat or the resource kind to deliver.
    int pTargetNum = 0;
    Master::Quest::RewardType pRewardType{};
    int pRewardModel = 0;
    int pRewardNum = 0;
    int pCurrentNum = 0;

    void Fields(auto& field) {
        field("pQuestId", pQuestId);
        field("pQuestType", pQuestType);
        field("pTargetModel", pTargetModel);
        field("pTargetNum", pTargetNum);
        field("pRewardType", pRewardType);
        field("pRewardModel", pRewardModel);
        field("pRewardNum", pRewardNum);
        field("pCurrentNum", pCurrentNum);
    }
};

} // namespace Deepcall
