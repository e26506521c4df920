#pragma once

#include "ui/items/Containers.hpp"
#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

/// Offers the heroes' skills and the usable items for one shortcut slot.
class CanvasShortcutSelector : public MenuScreen {
public:
    using onCallback = Action;

    Ref<Containers> pContainers;

    void Show(int index_, onCallback set_callback_, onCallback unset_callback_);
    void OnPushSet() { Call(mSetCallback); }
    void OnPushDelete() { Call(mUnsetCallback); }

private:
    onCallback mSetCallback;
    onCallback mUnsetCallback;
};

} // namespace Deepcall
