/*
 * Lets the player choose a count from 1 to the maximum, with the total price beside it, and gives
 * it to the callback on OK.
 */
#include "ui/dialogs/CanvasSettingNum.hpp"

#include "ui/kit/Feedback.hpp"

namespace Deepcall {

void CanvasSettingNum::Show(std::int64_t unit_price_, std::int64_t max_num_, OnSetNum callback_) {
    mUnitPrice = unit_price_;
    mMaxNum = max_num_;
    mOnSetNum = std::move(callback_);
    pTextUnitPrice->pText = std::to_string(unit_price_);
    setNum(1);
    Object().SetActive(true);
}

void CanvasSettingNum::OnClickNumMax() {
    Sounds::Play(Sound::UISelect);
    setNum(mMaxNum);
}

void CanvasSettingNum::OnClickOK() {
    Sounds::Play(Sound::UIDone);
    CallOnce(mOnSetNum, mCurrentNum);
    Object().SetActive(false);
}

void CanvasSettingNum::OnClickCancel() {
    Sounds::Play(Sound::UIClose);
    Object().SetActive(false);
}

void CanvasSettingNum::press(int direction_) {
    mHold.Press(direction_);
    // The first step is taken at once; Update adds the repeats while the button is held.
    step(direction_);
}

void CanvasSettingNum::step(std::int64_t step_) {
    const std::int64_t num = mCurrentNum + step_;
    // A step beyond the range is dropped, not shortened: at 8 of 10, a step of 5 leaves 8.
    if (step_ == 0 || num < 1 || num > mMaxNum)
        return;
    Sounds::Play(Sound::UISelect);
    setNum(num);
}

// Does not check the range; callers pass a valid count. At a unit price of 25, a count of 4 shows
// a total of 100.
void CanvasSettingNum::setNum(std::int64_t num_) {
    mCurrentNum = num_;
    pTextNum->pText = std::to_string(num_);
    pTextTotal->pText = std::to_string(mUnitPrice * num_);
    pButtonNumDown->pInteractable = num_ > 1;
    pButtonNumUp->pInteractable = num_ < mMaxNum;
}

} // namespace Deepcall
