#pragma once

#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

/// Another player's stall.
class CanvasSeller : public MenuScreen {
public:
    void Show();
};

} // namespace Deepcall
