/*
 * Leads on to the quest lists; reporting passes true, which makes CanvasQuestReceived show its
 * board buttons and allow its report button to be enabled.
 */
#include "ui/quests/CanvasQuestBoardMenu.hpp"

#include "core/DirectorMain.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/quests/CanvasQuestBoard.hpp"
#include "ui/quests/CanvasQuestReceived.hpp"

namespace Deepcall {

void CanvasQuestBoardMenu::Show() {
    open();
    Sounds::Play(Sound::UIDone);
}

void CanvasQuestBoardMenu::OnClickReceive() {
    DirectorMain::Instance().pCanvasQuestBoard->Show();
}

void CanvasQuestBoardMenu::OnClickReport() {
    DirectorMain::Instance().pCanvasQuestReceived->Show(true);
}

} // namespace Deepcall
