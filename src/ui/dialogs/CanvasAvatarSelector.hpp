#pragma once

#include "masterdata/Avatar.hpp"
#include "ui/kit/ListView.hpp"
#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

/// A cell of the portrait picker.
struct AvatarButton : Component {
    Ref<Image> pImageAvatar;
    Ref<Image> pImageCheck;
    Ref<Button> pButtonAvatar;
};

/// Picks one of the unlocked portraits.
class CanvasAvatarSelector : public MenuScreen {
public:
    using OnSelectAvatar = std::function<void(Master::Avatar::Type)>;

    Ref<ListView> pList;

    void Show(OnSelectAvatar on_selected_);
    void OnPushedAvatar(Master::Avatar::Type type_);

private:
    OnSelectAvatar mOnSelected;
};

} // namespace Deepcall
