#pragma once

#include "core/state/Quest.hpp"
#include "ui/widgets/AssetButton.hpp"

namespace Deepcall {

/// What the rows of both quest lists show: the kind of quest and its target.
class QuestLine : public Component {
public:
    std::int64_t pQuestId = 0;
    Ref<AssetButton> pAssetButton;
    Ref<Button> pButtonBack;
    Ref<Text> pTextName;
    Ref<GameObject> pTypeBattle;
    Ref<GameObject> pTypeCorrect;
    Ref<Image> pImageDisable;

    /// Greys the row of a quest that has left the list.
    void SetDisable(bool disable_);

protected:
    void setTarget(const Quest& quest_);
};

/// A quest on offer, with its reward.
class QuestBoardLine : public QuestLine {
public:
    Ref<Text> pTextReward;
    Ref<Text> pTextRewardAmount;
    Ref<Image> pImageAmountGold;
    Ref<Image> pImageAmountGem;

    void SetQuest(const Quest& quest_);
};

/// A quest under way, with its progress.
class QuestReceivedLine : public QuestLine {
public:
    Ref<Slider> pProgressGage;
    Ref<Text> pProgressText;

    void SetQuest(const Quest& quest_);
};

} // namespace Deepcall
