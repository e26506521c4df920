#pragma once

#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

/// The board of advertised listings.
class CanvasAdBoard : public MenuScreen {
public:
    void Show();
};

} // namespace Deepcall
