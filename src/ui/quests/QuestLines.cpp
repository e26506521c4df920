/*
 * Fills the rows of both quest lists from a Quest. Each SetQuest first runs the shared setTarget,
 * which stores the quest id and draws the kind, icon and name, then adds its own part: the reward
 * on offer, or the progress so far. The rows keep nothing of the quest but its id, so a changed
 * quest has to be set again.
 */
#include "ui/quests/QuestLines.hpp"

#include "core/state/GameItem.hpp"
#include "masterdata/Avatar.hpp"

#include <fmt/core.h>

namespace Deepcall {

void QuestLine::SetDisable(bool disable_) {
    SetShown(pImageDisable, disable_);
    pButtonBack->pInteractable = !disable_;
}

void QuestLine::setTarget(const Quest& quest_) {
    // pTargetModel is an enemy type for Battle and a resource for any other kind, so this flag
    // must choose the icon and the name table alike.
    const bool hunt = quest_.pQuestType == Master::Quest::Type::Battle;
    const int target = quest_.pTargetModel;
    pQuestId = quest_.pQuestId;
    pTypeBattle->SetActive(hunt);
    pTypeCorrect->SetActive(!hunt);
    pAssetButton->SetSprite(
        hunt ? Master::Avatar::LoadSprite(Master::Avatar::EnemyTypeToAvatarType(Master::Enemy::Type{target}))
             : GameItem::LoadSpriteStatic(GameItem::Category::Resource, target));
    pTextName->pText = fmt::format(
        "{} ｘ {}", hunt ? Master::Enemy::LocNames[target] : Master::Resource::LocNames[target], quest_.pTargetNum);
}

void QuestBoardLine::SetQuest(const Quest& quest_) {
    using Master::Quest::RewardType;
    setTarget(quest_);
    const RewardType reward = quest_.pRewardType;
    SetShown(pTextReward, reward == RewardType::Resource);
    SetShown(pTextRewardAmount, reward == RewardType::Gold || reward == RewardType::Gem);
    SetShown(pImageAmountGold, reward == RewardType::Gold);
    SetShown(pImageAmountGem, reward == RewardType::Gem);
    pTextRewardAmount->pText = std::to_string(quest_.pRewardNum);
    // Gold and gems are done here, as their amount label and icon say it all; a resource also
    // needs its name.
    if (reward != RewardType::Resource)
        return;
    pTextReward->pText = Master::Resource::LocNames[quest_.pRewardModel];
    // A count of 3 appends " ｘ 3"; a count of 0 leaves the bare name.
    if (quest_.pRewardNum > 0)
        pTextReward->pText += fmt::format(" ｘ {}", quest_.pRewardNum);
}

void QuestReceivedLine::SetQuest(const Quest& quest_) {
    setTarget(quest_);
    pProgressText->pText = fmt::format("{} / {}", quest_.pCurrentNum, quest_.pTargetNum);
    pProgressGage->SetMaxValue(static_cast<float>(quest_.pTargetNum));
    pProgressGage->SetValue(static_cast<float>(quest_.pCurrentNum));
}

} // namespace Deepcall
