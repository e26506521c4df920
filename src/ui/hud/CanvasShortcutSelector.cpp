/*
 * Opens the picker for one slot and keeps the callbacks for its set and delete buttons. The
 * strip's fields are filled in before it is redrawn.
 */
#include "ui/hud/CanvasShortcutSelector.hpp"

namespace Deepcall {

void CanvasShortcutSelector::Show(int index_, onCallback set_callback_, onCallback unset_callback_) {
    open();
    mSetCallback = std::move(set_callback_);
    mUnsetCallback = std::move(unset_callback_);
    pContainers->pIsShortcut = true;
    pContainers->pShortcutIndex = index_;
    pContainers->pIsDispContainerName = true;
    pContainers->Redraw();
}

} // namespace Deepcall
