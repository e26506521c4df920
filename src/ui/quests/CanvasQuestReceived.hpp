#pragma once

#include "core/state/Records.hpp"
#include "ui/kit/ListView.hpp"
#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

class QuestReceivedLine;

/// The quests under way. They can be given up anywhere, but reported only at the board.
class CanvasQuestReceived : public MenuScreen {
public:
    Ref<ListView> pList;
    Ref<Button> pButtonTrash;
    Ref<Button> pButtonTrashBoard;
    Ref<Button> pButtonReport;
    Ref<GameObject> pButtonArea;
    Ref<GameObject> pButtonAreaBoard;
    Ref<QuestReceivedLine> pSelectedLine;

    void Show(bool is_board_);
    void Refresh();
    void OnPushedLine(QuestReceivedLine& line_);
    void OnPushedTrash();
    void OnPushedReport();

private:
    static QuestPtr findQuest(std::int64_t id_);
    void enableButtons(bool trash_, bool report_);
    void askDelivery(const QuestPtr& quest_);
    void getReward(const QuestPtr& quest_);
    void retire(const QuestPtr& quest_);

    bool mIsBoard = false;
};

} // namespace Deepcall
