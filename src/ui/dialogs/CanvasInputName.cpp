#include "ui/dialogs/CanvasInputName.hpp"

#include "ui/kit/Feedback.hpp"

namespace Deepcall {

void CanvasInputName::OnClickDone() {
    if (pInput->pText.empty())
        return;
    Sounds::Play(Sound::UIDone);
    if (!pCallback)
        return;
    CallOnce(pCallback, pInput->pText);
    Object().SetActive(false);
}

} // namespace Deepcall
