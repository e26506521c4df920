/*
 * Adjusts a price by taps and held buttons and gives it to the callback on OK.
 */
#include "ui/dialogs/CanvasPriceTrash.hpp"

#include "ui/kit/Feedback.hpp"

namespace Deepcall {

void CanvasPriceTrash::Show(std::int64_t max_price_, OnSetPrice callback_) {
    open();
    Sounds::Play(Sound::UIDone);
    mMaxPrice = max_price_;
    mOnSetPrice = std::move(callback_);
    // Fits the remembered price to the new maximum: 500 becomes 300 when the maximum is now 300.
    setPrice(mCurrentPrice);
}

void CanvasPriceTrash::OnClickOK() {
    Sounds::Play(Sound::UIDone);
    CallOnce(mOnSetPrice, mCurrentPrice);
    Hide();
}

void CanvasPriceTrash::press(int direction_) {
    mHold.Press(direction_);
    step(direction_);
}

void CanvasPriceTrash::step(std::int64_t step_) {
    if (step_ == 0)
        return;
    const std::int64_t wanted = mCurrentPrice + step_;
    setPrice(wanted);
    // Silent when the limit cut the step short, as from 95 by 10 with a maximum of 100.
    if (mCurrentPrice == wanted)
        Sounds::Play(Sound::UISelect);
}

void CanvasPriceTrash::setPrice(std::int64_t price_) {
    // The lower bound is applied last, so a maximum of 0 still gives 1.
    mCurrentPrice = std::max<std::int64_t>(1, std::min(price_, mMaxPrice));
    pTextPrice->pText = std::to_string(mCurrentPrice);
    pButtonPriceDown->pInteractable = mCurrentPrice > 1;
    pButtonPriceUp->pInteractable = mCurrentPrice < mMaxPrice;
}

} // namespace Deepcall
