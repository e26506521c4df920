#pragma once

#include "ui/kit/Controls.hpp"
#include "ui/kit/HoldRepeater.hpp"

namespace Deepcall {

/// Asks how many units to sell. It opens over a paused screen and takes no pause of its own.
class CanvasSettingNum : public Component {
public:
    using OnSetNum = std::function<void(std::int64_t num_)>;

    Ref<Button> pButtonNumUp;
    Ref<Button> pButtonNumDown;
    Ref<Text> pTextUnitPrice;
    Ref<Text> pTextNum;
    Ref<Text> pTextTotal;

    void Show(std::int64_t unit_price_, std::int64_t max_num_, OnSetNum callback_);
    void OnPushDownNumUp() { press(HoldRepeater::Up); }
    void OnPushUpNumUp() { mHold.Release(HoldRepeater::Up); }
    void OnPushDownNumDown() { press(HoldRepeater::Down); }
    void OnPushUpNumDown() { mHold.Release(HoldRepeater::Down); }
    void OnClickNumMax();
    void OnClickOK();
    void OnClickCancel();

    void Update() override { step(mHold.Step()); }

private:
    void press(int direction_);
    void step(std::int64_t step_);
    void setNum(std::int64_t num_);

    std::int64_t mUnitPrice = 0;
    std::int64_t mMaxNum = 1;
    std::int64_t mCurrentNum = 1;
    HoldRepeater mHold;
    OnSetNum mOnSetNum;
};

} // namespace Deepcall
