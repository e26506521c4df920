/*
 * Lets the player set a price and a count with buttons that repeat while held. Each value is a
 * dial kept between 1 and its maximum: press takes the first step, Update adds more while a button
 * stays down, and turn clamps every change and redraws through adjustButton. OK hands both values
 * to the callback given to Show.
 */
#include "online/screens/CanvasSettingPrice.hpp"

#include "core/state/GameData.hpp"
#include "engine/scene/Time.hpp"
#include "online/ListingFee.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/HoldRepeater.hpp"

namespace Deepcall {
namespace {

constexpr std::array PricePaces{HoldPace{12, 10000}, HoldPace{4, 1000}, HoldPace{3, 100}, HoldPace{2, 10},
                                HoldPace{1, 1}};
constexpr std::array NumPaces{HoldPace{1, 1}};
constexpr Color Unaffordable{1, 0.2f, 0.2f};

} // namespace

void CanvasSettingPrice::Show(std::int64_t max_price_, std::int64_t max_num_, OnSetPrice callback_) {
    // Replacing the whole dial also puts its value back to 1 and forgets any button held when the
    // dialog was last open.
    mPrice = {max_price_};
    mNum = {max_num_};
    mOnSetPrice = std::move(callback_);
    adjustButton();
    Object().SetActive(true);
}

void CanvasSettingPrice::OnClickNumMax() {
    mNum.current = mNum.max;
    adjustButton();
}

void CanvasSettingPrice::OnClickOK() {
    Sounds::Play(Sound::UIDone);
    CallOnce(mOnSetPrice, mPrice.current, mNum.current);
    Object().SetActive(false);
}

void CanvasSettingPrice::OnClickCancel() {
    Sounds::Play(Sound::UIClose);
    Object().SetActive(false);
}

void CanvasSettingPrice::Update() {
    const auto repeat = [this](Dial& dial, std::span<const HoldPace> paces) {
        // The sign of the held direction turns the step into a rise or a fall; turn ignores a step
        // of 0.
        if (dial.held != 0)
            turn(dial, dial.held * StepAfter(mPushTime += Time::Delta(), paces));
    };
    repeat(mPrice, PricePaces);
    repeat(mNum, NumPaces);
}

void CanvasSettingPrice::press(Dial& dial_, int direction_) {
    dial_.held = direction_;
    mPushTime = 0;
    turn(dial_, direction_);
}

void CanvasSettingPrice::release(Dial& dial_, int direction_) {
    // Only the button that holds the dial may let it go. If Down is pressed while Up is held,
    // releasing Up leaves Down repeating.
    if (dial_.held == direction_)
        dial_.held = 0;
}

void CanvasSettingPrice::turn(Dial& dial_, std::int64_t val_) {
    if (val_ == 0)
        return;
    const std::int64_t wanted = dial_.current + val_;
    dial_.current = std::max<std::int64_t>(std::min(wanted, dial_.max), 1);
    // Silent when the limit cut the step: at 495 with a maximum of 500, a step of 10 wants 505 and
    // gets 500.
    if (dial_.current == wanted)
        Sounds::Play(Sound::UISelect);
    adjustButton();
}

void CanvasSettingPrice::adjustButton() {
    pButtonPriceDown->pInteractable = mPrice.current > 1;
    pButtonPriceUp->pInteractable = mPrice.current < mPrice.max;
    pButtonNumDown->pInteractable = mNum.current > 1;
    pButtonNumUp->pInteractable = mNum.current < mNum.max;

    const std::int64_t fee = ListingFee(mPrice.current, mNum.current);
    pTextPrice->pText = std::to_string(mPrice.current);
    pTextNum->pText = std::to_string(mNum.current);
    pTextTotal->pText = std::to_string(mPrice.current * mNum.current);
    pTextFee->pText = std::to_string(fee);
    // The colour only warns; nothing here disables OK when the fee exceeds the gold.
    pTextFee->pColor = GameData::Instance().pGold < fee ? Unaffordable : Colors::White;
}

} // namespace Deepcall
