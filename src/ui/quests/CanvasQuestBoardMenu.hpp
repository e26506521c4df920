#pragma once

#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

/// The quest board's choice between taking and reporting a quest. It stays open under the list that it opens.
class CanvasQuestBoardMenu : public MenuScreen {
public:
    void Show();
    void OnClickReceive();
    void OnClickReport();
};

} // namespace Deepcall
