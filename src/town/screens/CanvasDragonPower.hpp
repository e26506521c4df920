#pragma once

#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

/// One random power for the whole party, once per floor, for gold, for gems or for watching an advert.
class CanvasDragonPower : public MenuScreen {
public:
    static constexpr std::int64_t GoldPrice = 400;
    static constexpr std::int64_t GemsPrice = 10;

    Ref<Button> pAdButton;

    void Show();
    void Refresh();
    /// Like the other buttons, it is ignored while an advert runs.
    void OnClickClose();
    void OnClickGold();
    void OnClickGem();
    void OnClickAd();

private:
    void pay(std::int64_t& purse_, std::int64_t price_, std::string refusal_);
    /// Closes the screen when this floor's power is gone, or the party has been defeated under the open screen.
    bool checkOffered();
    void enchantCore();

    int mFloorNo = 0;
    bool mViewAd = false;
};

} // namespace Deepcall
