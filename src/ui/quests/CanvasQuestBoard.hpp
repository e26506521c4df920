/*
 * Lets the player pick one offered quest and take it; a selection lasts until another line is
 * pushed or Refresh runs.
 */
#pragma once

#include "ui/kit/ListView.hpp"
#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

class QuestBoardLine;

/// The quests on offer.
class CanvasQuestBoard : public MenuScreen {
public:
    Ref<ListView> pList;
    Ref<Button> pButtonReceive;
    Ref<QuestBoardLine> pSelectedLine;

    void Show();
    void Refresh();
    void OnPushedLine(QuestBoardLine& line_);
    void OnPushedReceive();
};

} // namespace Deepcall
