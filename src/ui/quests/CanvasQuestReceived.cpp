/*
 * Shows the accepted quests and lets the player drop them or, when opened from the board, report
 * them. A report pays out a finished quest, or first asks to hand over goods for a delivery.
 * Dialogs answer later, so their actions keep a quest id or pointer and not the selected line.
 * Both endings go through retire, which takes the quest off the list in GameData and disables its
 * line.
 */
#include "ui/quests/CanvasQuestReceived.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "core/state/SaveBounds.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/quests/QuestLines.hpp"

#include <fmt/core.h>

namespace Deepcall {
namespace {

using Master::Quest::RewardType;

constexpr auto Resource = GameItem::Category::Resource;

bool isDone(const Quest& quest_) {
    return quest_.pCurrentNum >= quest_.pTargetNum;
}

// The one type whose progress is raised here, by goods from the bags.
bool isDelivery(const Quest& quest_) {
    return quest_.pQuestType == Master::Quest::Type::Correct;
}

std::int64_t countInBags(const Quest& quest_) {
    return GameData::Instance().TotalItemInBag(Resource, quest_.pTargetModel);
}

// Only resources need room in the bags; other rewards pass at once.
bool rewardFits(const Quest& quest_) {
    const GameData& data = GameData::Instance();
    return quest_.pRewardType != RewardType::Resource ||
           data.CheckContainersStorage(Resource, quest_.pRewardModel, quest_.pRewardNum, data.GetBagContainers());
}

/// Answers what to tell the player.
std::string payReward(const Quest& quest_) {
    GameData& data = GameData::Instance();
    CanvasControl& hud = *DirectorMain::Instance().pCanvasControl;
    const int count = quest_.pRewardNum;
    switch (quest_.pRewardType) {
    case RewardType::Resource: {
        GameItem::CreateWithResource(quest_.pRewardModel, count, data.GetBagContainers());
        const std::string_view name = Master::Resource::LocNames[quest_.pRewardModel];
        return count > 1 ? fmt::format("クエストの報酬として、{}を{}個受け取りました", name, count)
                         : fmt::format("クエストの報酬として、{}を受け取りました", name);
    }
    case RewardType::Gem:
        data.pGems += count;
        // The balance changes in GameData, so the display is told to redraw.
        hud.ForceRedrawGems();
        return fmt::format("クエストの報酬として、ジェム{}個を受け取りました", count);
    case RewardType::Gold:
        AddToPurse(data.pGold, count);
        hud.ForceRedrawGold();
        return fmt::format("クエストの報酬として、{}ゴールドを受け取りました", count);
    default: return "";
    }
}

} // namespace

void CanvasQuestReceived::Show(bool is_board_) {
    open();
    mIsBoard = is_board_;
    Refresh();
    Sounds::Play(Sound::UIDone);
}

void CanvasQuestReceived::Refresh() {
    // Forgotten before Clear destroys the line it refers to.
    pSelectedLine = nullptr;
    enableButtons(false, false);
    pButtonArea->SetActive(!mIsBoard);
    pButtonAreaBoard->SetActive(mIsBoard);
    pList->Clear();
    for (const QuestPtr& quest : GameData::Instance().pQuestReceivedList) {
        auto& line = pList->Add<QuestReceivedLine>();
        line.SetQuest(*quest);
        line.pButtonBack->pOnClick = [this, &line] { OnPushedLine(line); };
    }
    // Comes after the last line, because the marks start at the current count.
    pList->ShowVacancies(Master::Quest::ReceiveLimit);
}

void CanvasQuestReceived::OnPushedLine(QuestReceivedLine& line_) {
    Sounds::Play(Sound::UISelect);
    pList->Select(line_);
    pSelectedLine = &line_;
    const QuestPtr quest = findQuest(line_.pQuestId);
    // A delivery can be reported in part: with 2 of 5 handed in and 1 in the bags, the button is
    // on. The line of a retired quest finds none, so its report button stays off.
    enableButtons(true, mIsBoard && quest && (isDone(*quest) || (isDelivery(*quest) && countInBags(*quest) > 0)));
}

void CanvasQuestReceived::OnPushedTrash() {
    if (!pSelectedLine)
        return;
    // The id is copied now and looked up again on yes, so a quest that has gone meanwhile is left
    // alone.
    Ask("クエストを破棄すると進行状態も失われます。本当に破棄しますか？", [this, id = pSelectedLine->pQuestId] {
        if (const QuestPtr quest = findQuest(id)) {
            Sounds::Play(Sound::UITrash);
            retire(quest);
            Feed("クエストを破棄しました");
        }
    });
}

void CanvasQuestReceived::OnPushedReport() {
    const QuestPtr quest = pSelectedLine ? findQuest(pSelectedLine->pQuestId) : nullptr;
    if (!quest)
        return;
    // Tested first, so a delivery that is already complete goes straight to its reward.
    if (isDone(*quest))
        getReward(quest);
    else if (isDelivery(*quest))
        askDelivery(quest);
}

// Answers a copy of the pointer, not a reference into the list, so callers can still use it after
// retire erases the entry.
QuestPtr CanvasQuestReceived::findQuest(std::int64_t id_) {
    const auto& quests = GameData::Instance().pQuestReceivedList;
    const auto found = std::ranges::find(quests, id_, &Quest::pQuestId);
    return found == quests.end() ? nullptr : *found;
}

void CanvasQuestReceived::enableButtons(bool trash_, bool report_) {
    pButtonTrash->pInteractable = trash_;
    pButtonTrashBoard->pInteractable = trash_;
    pButtonReport->pInteractable = report_;
}

void CanvasQuestReceived::askDelivery(const QuestPtr& quest_) {
    const std::string name = GameItem::GetNameStatic(Resource, quest_->pTargetModel);
    const int missing = quest_->pTargetNum - quest_->pCurrentNum;
    // With 4 of 10 delivered, 6 are missing: 9 in the bags give 6, which completes the quest, and
    // 2 give a partial delivery of 2.
    const int count = static_cast<int>(std::min<std::int64_t>(countInBags(*quest_), missing));
    if (count <= 0)
        return Tell(fmt::format("バッグの中に「{}」を持っていません", name));

    // Holds its own copy of the quest pointer, as the caller's reference has ended by the time the
    // player answers.
    const auto deliver = [this, quest_, name, count] {
        GameData::Instance().DeleteItemFromBag(Resource, quest_->pTargetModel, count);
        quest_->pCurrentNum += count;
        Feed(fmt::format("{}を{}個納品しました", name, count));
        // The goods have left the bags by now, so the room they freed counts when getReward checks
        // for space.
        isDone(*quest_) ? getReward(quest_) : Refresh();
    };
    Ask(count < missing ? fmt::format("{} {}個を納品しますか？", name, count)
                        : fmt::format("{}を{}個納品して、クエストの完了を報告しますか？", name, count),
        deliver);
}

void CanvasQuestReceived::getReward(const QuestPtr& quest_) {
    // Checked before anything is paid. The quest stays listed as done, so it can be reported again
    // once there is room; Refresh shows the count that a delivery has just changed.
    if (!rewardFits(*quest_)) {
        Refresh();
        return Tell("バッグに空きがありません");
    }
    GameData& data = GameData::Instance();
    std::string text = payReward(*quest_);
    retire(quest_);
    // Saved after both payment and removal, so the save does not hold a paid quest that could be
    // reported again.
    data.Save();
    Tell(std::move(text));
    if (data.pQuestReceivedList.empty())
        Hide();
}

void CanvasQuestReceived::retire(const QuestPtr& quest_) {
    std::erase(GameData::Instance().pQuestReceivedList, quest_);
    pList->Deselect();
    enableButtons(false, false);
    // Emptying the selection makes further pushes on the buttons do nothing; the line itself
    // stays, disabled, until the next Refresh.
    if (QuestReceivedLine* line = std::exchange(pSelectedLine, {}))
        line->SetDisable(true);
}

} // namespace Deepcall
