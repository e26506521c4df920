#pragma once

#include "ui/kit/HoldRepeater.hpp"
#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

/// Asks up to which price equipment is to be thrown away. It opens on the price that it showed last.
class CanvasPriceTrash : public MenuScreen {
public:
    using OnSetPrice = std::function<void(std::int64_t price_)>;

    Ref<Button> pButtonPriceUp;
    Ref<Button> pButtonPriceDown;
    Ref<Text> pTextPrice;

    void Show(std::int64_t max_price_, OnSetPrice callback_);
    void OnPushDownPriceUp() { press(HoldRepeater::Up); }
    void OnPushUpPriceUp() { mHold.Release(HoldRepeater::Up); }
    void OnPushDownPriceDown() { press(HoldRepeater::Down); }
    void OnPushUpPriceDown() { mHold.Release(HoldRepeater::Down); }
    void OnClickOK();
    void OnClickCancel() { Hide(); }

    void Update() override { step(mHold.AcceleratingStep()); }

private:
    void press(int direction_);
    void step(std::int64_t step_);
    void setPrice(std::int64_t price_);

    std::int64_t mMaxPrice = 1;
    std::int64_t mCurrentPrice = 1;
    HoldRepeater mHold;
    OnSetPrice mOnSetPrice;
};

} // namespace Deepcall
