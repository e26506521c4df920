/*
 * Lists the unlocked portraits in master data order, ticks the current one and passes the tapped
 * one to the callback given to Show.
 */
#include "ui/dialogs/CanvasAvatarSelector.hpp"

#include "core/state/GameData.hpp"
#include "ui/kit/Feedback.hpp"

namespace Deepcall {

void CanvasAvatarSelector::Show(OnSelectAvatar on_selected_) {
    open();
    mOnSelected = std::move(on_selected_);
    // The cells are built anew at each opening, so old ones must go first.
    pList->Clear();
    const GameData& data = GameData::Instance();
    for (const Master::Avatar::Type type : Master::Avatar::Order) {
        if (std::ranges::count(data.pAvatars, type) == 0)
            continue;
        auto& cell = pList->Add<AvatarButton>();
        cell.pImageAvatar->pSprite = Master::Avatar::LoadSprite(type);
        SetShown(cell.pImageCheck, type == data.pCurrentAvatar);
        // The type is captured by value, since the loop variable is gone when the button is
        // pressed.
        cell.pButtonAvatar->pOnClick = [this, type] { OnPushedAvatar(type); };
    }
    pList->ShowVacancies(static_cast<int>(Master::Avatar::Order.size()));
    Sounds::Play(Sound::UIDone);
}

void CanvasAvatarSelector::OnPushedAvatar(Master::Avatar::Type type_) {
    // Without a callback a tap neither closes the window nor makes a sound.
    if (!mOnSelected)
        return;
    CallOnce(mOnSelected, type_);
    Hide(false);
    Sounds::Play(Sound::UIEquip);
}

} // namespace Deepcall
