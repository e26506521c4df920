#pragma once

#include "ui/kit/Controls.hpp"

namespace Deepcall {

/// Asks for the unit price and the count of a market listing. It opens over a paused screen and takes no pause.
class CanvasSettingPrice : public Component {
public:
    using OnSetPrice = std::function<void(std::int64_t price_, std::int64_t num_)>;

    Ref<Button> pButtonPriceUp;
    Ref<Button> pButtonPriceDown;
    Ref<Button> pButtonNumUp;
    Ref<Button> pButtonNumDown;
    Ref<Text> pTextPrice;
    Ref<Text> pTextNum;
    Ref<Text> pTextTotal;
    Ref<Text> pTextFee;

    void Show(std::int64_t max_price_, std::int64_t max_num_, OnSetPrice callback_);

    void OnPushDownPriceUp() { press(mPrice, Up); }
    void OnPushUpPriceUp() { release(mPrice, Up); }
    void OnPushDownPriceDown() { press(mPrice, Down); }
    void OnPushUpPriceDown() { release(mPrice, Down); }
    void OnPushDownNumUp() { press(mNum, Up); }
    void OnPushUpNumUp() { release(mNum, Up); }
    void OnPushDownNumDown() { press(mNum, Down); }
    void OnPushUpNumDown() { release(mNum, Down); }
    void OnClickNumMax();
    void OnClickOK();
    void OnClickCancel();

    void Update() override;

private:
    static constexpr int Up = 1;
    static constexpr int Down = -1;

    /// A value from 1 to `max`, and the direction of the button that is held for it.
    struct Dial {
        std::int64_t max = 1;
        std::int64_t current = 1;
        int held = 0;
    };

    void press(Dial& dial_, int direction_);
    static void release(Dial& dial_, int direction_);
    void turn(Dial& dial_, std::int64_t val_);
    void adjustButton();

    Dial mPrice;
    Dial mNum;
    /// One timer for all four buttons.
    float mPushTime = 0;
    OnSetPrice mOnSetPrice;
};

} // namespace Deepcall
