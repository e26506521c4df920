/*
 * Keeps Pause and Resume paired by flipping mIsShown with std::exchange, whose old value tells a
 * real change from a repeated call.
 */
#include "ui/kit/MenuScreen.hpp"

#include "core/DirectorMain.hpp"
#include "ui/kit/Feedback.hpp"

namespace Deepcall {

void MenuScreen::open() {
    if (!std::exchange(mIsShown, true))
        DirectorMain::Instance().Pause();
    Object().SetActive(true);
}

void MenuScreen::Hide(bool sound_) {
    if (!std::exchange(mIsShown, false))
        return;
    DirectorMain::Instance().Resume();
    Object().SetActive(false);
    if (sound_)
        Sounds::Play(Sound::UIClose);
}

} // namespace Deepcall
