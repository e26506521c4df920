#pragma once

#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

/// The player's own market stall.
class CanvasShopkeeper : public MenuScreen {
public:
    void Show();
};

} // namespace Deepcall
