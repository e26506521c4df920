#pragma once

#include "masterdata/Sound.hpp"
#include "ui/kit/ListView.hpp"
#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

class ButtonShortcut;
class CanvasShortcutSelector;

/// Lets the player fill the shortcut slots, and choose the hand that the HUD is laid out for.
class CanvasShortcutSetting : public MenuScreen {
public:
    Ref<ListView> pShortcuts;
    Ref<CanvasShortcutSelector> pSelector;
    Ref<Image> pImageCheckRight;
    Ref<Image> pImageCheckLeft;

    void Show();
    void OnClickRightHand() { setReversed(false); }
    void OnClickLeftHand() { setReversed(true); }
    /// Hides the screen and brings the HUD's bar up to date.
    void Hide();

private:
    void redraw();
    void redrawChecks();
    void chooseFor(const ButtonShortcut& button_, int index_);
    void set(int index_);
    void finish(Master::Sound::Type sound_);
    void setReversed(bool reversed_);
};

} // namespace Deepcall
