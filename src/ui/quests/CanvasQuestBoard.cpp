/*
 * Moves quests from the board's list in GameData to the received list. Refresh builds a line per
 * offer, OnPushedLine remembers one and enables the button, and OnPushedReceive takes it.
 */
#include "ui/quests/CanvasQuestBoard.hpp"

#include "core/state/GameData.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/quests/QuestLines.hpp"

namespace Deepcall {

void CanvasQuestBoard::Show() {
    open();
    Refresh();
    Sounds::Play(Sound::UIDone);
}

void CanvasQuestBoard::Refresh() {
    // Reset before the list destroys the lines, one of which it may refer to.
    pSelectedLine = nullptr;
    pButtonReceive->pInteractable = false;
    pList->Clear();
    for (const QuestPtr& quest : GameData::Instance().pQuestBoardList) {
        auto& line = pList->Add<QuestBoardLine>();
        line.SetQuest(*quest);
        line.pButtonBack->pOnClick = [this, &line] { OnPushedLine(line); };
    }
}

void CanvasQuestBoard::OnPushedLine(QuestBoardLine& line_) {
    Sounds::Play(Sound::UISelect);
    pList->Select(line_);
    pSelectedLine = &line_;
    pButtonReceive->pInteractable = true;
}

void CanvasQuestBoard::OnPushedReceive() {
    if (!pSelectedLine)
        return;
    GameData& data = GameData::Instance();
    if (std::ssize(data.pQuestReceivedList) >= Master::Quest::ReceiveLimit) {
        Sounds::Play(Sound::UISelect);
        return Feed("これ以上クエストを受注できません。進行中の他のクエストをキャンセルするか完了させてください");
    }

    pButtonReceive->pInteractable = false;
    pList->Deselect();
    // Looked up by id, since a line stays listed after its quest is taken; a second try finds
    // nothing and stops.
    const auto offer = std::ranges::find(data.pQuestBoardList, pSelectedLine->pQuestId, &Quest::pQuestId);
    if (offer == data.pQuestBoardList.end())
        return;
    pSelectedLine->SetDisable(true);
    Sounds::Play(Sound::UIDone);
    // Copied to the received list before erase invalidates the iterator.
    data.pQuestReceivedList.push_back(*offer);
    data.pQuestBoardList.erase(offer);
    Feed("クエストを受注しました");
}

} // namespace Deepcall
