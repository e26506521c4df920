#pragma once

#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

/// Sells three more bags for gems, each dearer than the last.
class CanvasBagSeller : public MenuScreen {
public:
    Ref<Text> pTextGems;
    Ref<Text> pTextPrice;

    void Show();
    /// Closes the screen when no bag is for sale.
    void Refresh();
    void OnPushBuy();
};

} // namespace Deepcall
