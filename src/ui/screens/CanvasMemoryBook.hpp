#pragma once

#include "ui/kit/ListView.hpp"
#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

class MemoryLine;

/// The record book: the kills per monster, and the gems and portraits that their milestones pay.
class CanvasMemoryBook : public MenuScreen {
public:
    Ref<ListView> pList;
    Ref<Button> pButtonCollect;

    void Show();
    void Refresh();
    void OnPushedLine(MemoryLine& line_);
    void OnClickCollect();

private:
    Ref<MemoryLine> mSelectedLine;
};

} // namespace Deepcall
