#pragma once

#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

class Containers;

/// Picks the soul that the priest spends on a resurrection. The callback runs before the picker closes.
class CanvasSoulSelector : public MenuScreen {
public:
    using OnSelect = std::function<void(std::int64_t item_id_)>;

    Ref<Containers> pContainers;
    Ref<Button> pButtonSelect;

    void ShowWithCallback(OnSelect on_select_);
    void Redraw();
    void OnPushedSelect();

private:
    OnSelect mOnSelect;
};

} // namespace Deepcall
