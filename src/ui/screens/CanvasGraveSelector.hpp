#pragma once

#include "ui/kit/ListView.hpp"
#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

/// Picks one of the dead heroes. The callback runs before the picker closes.
class CanvasGraveSelector : public MenuScreen {
public:
    using OnSelect = std::function<void(std::int64_t hero_id_)>;

    Ref<ListView> pList;
    Ref<Button> pButtonSelect;

    void ShowWithCallback(OnSelect callback_);
    void Redraw();
    void SelectHero(std::int64_t id_);
    void OnPushedSelect();

private:
    std::int64_t mSelectedHeroID = 0;
    OnSelect mOnSelect;
};

} // namespace Deepcall
