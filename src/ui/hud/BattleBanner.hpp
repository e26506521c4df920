#pragma once

#include "engine/tween/Tween.hpp"
#include "ui/kit/Controls.hpp"

namespace Deepcall {

/// Announces a rare or a special battle with two words that flash.
class BattleBanner : public Component {
public:
    Ref<Text> pTextLeft;
    Ref<Text> pTextRight;

    void Display(bool disp_);

private:
    Tween mFlashing;
};

} // namespace Deepcall
