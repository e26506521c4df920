/*
 * Builds the three dialogs in which a number or a price is stepped up and down. stepperWindow
 * makes the frame and the two answers, numStepper and priceStepper wire a row of buttons to the
 * dialog's handlers, and the builders stack the rows by cutting them off the body. The templates
 * ask for no base class, just for members with the names used.
 */
#include "content/layouts/Interface.hpp"
#include "content/layouts/kit/Windows.hpp"
#include "core/DirectorMain.hpp"
#include "online/screens/CanvasSettingPrice.hpp"
#include "ui/dialogs/CanvasPriceTrash.hpp"
#include "ui/dialogs/CanvasSettingNum.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float RowHeight = 48;
constexpr float MaxButtonWidth = 96;

/// A stepper's window with its two answers; answers the rest of its body.
template <class Dialog>
Box stepperWindow(Dialog& dialog_, std::string title_, std::string ok_, float height_, Tone tone_ = Tone::Primary) {
    // Used both for the window's own close and for the cancel button, so leaving either way runs
    // OnClickCancel.
    const auto cancel = [&dialog_] { dialog_.OnClickCancel(); };
    Box body = Window(dialog_, std::move(title_), cancel, {DialogWidth, height_}).Inset(Theme::Gap, 0);
    const Box footer = Footer(body);
    TextButton(footer.Column(0, 2), "キャンセル", cancel);
    TextButton(
        footer.Column(1, 2), std::move(ok_), [&dialog_] { dialog_.OnClickOK(); }, tone_);
    return body;
}

template <class Dialog>
void numStepper(Dialog& dialog_, Box row_) {
    // Cut from the right before the stepper is laid out, so the stepper gets what remains. row_ is
    // a copy, and the caller's box is not changed.
    TextButton(row_.CutRight(MaxButtonWidth), "最大", [&dialog_] { dialog_.OnClickNumMax(); });
    // Stepper has to answer references, not values: the addresses are kept in the dialog after
    // this function ends, and the handlers are set on these same buttons.
    const auto [down, value, up] = Stepper(row_, "Num");
    dialog_.pButtonNumDown = &down;
    dialog_.pTextNum = &value;
    dialog_.pButtonNumUp = &up;
    down.pOnDown = [&dialog_] { dialog_.OnPushDownNumDown(); };
    down.pOnUp = [&dialog_] { dialog_.OnPushUpNumDown(); };
    up.pOnDown = [&dialog_] { dialog_.OnPushDownNumUp(); };
    up.pOnUp = [&dialog_] { dialog_.OnPushUpNumUp(); };
}

template <class Dialog>
void priceStepper(Dialog& dialog_, Box row_) {
    const auto [down, value, up] = Stepper(row_, "Price");
    dialog_.pButtonPriceDown = &down;
    dialog_.pTextPrice = &value;
    dialog_.pButtonPriceUp = &up;
    // Press and release are reported apart, so the dialog can tell how long the button is held.
    down.pOnDown = [&dialog_] { dialog_.OnPushDownPriceDown(); };
    down.pOnUp = [&dialog_] { dialog_.OnPushUpPriceDown(); };
    up.pOnDown = [&dialog_] { dialog_.OnPushDownPriceUp(); };
    up.pOnUp = [&dialog_] { dialog_.OnPushUpPriceUp(); };
}

CanvasSettingPrice& settingPrice() {
    auto& dialog = NewScreen<CanvasSettingPrice>("CanvasSettingPrice", CanvasOrder::Stepper);
    Box body = stepperWindow(dialog, "出品の設定", "出品する", 540);
    // The cuts run from top to bottom, so the order of these lines is the order on screen.
    Heading(body.CutTop(Theme::LabelHeight), "単価 (G)");
    priceStepper(dialog, body.CutTop(Theme::ButtonHeight));
    Heading(body.CutTop(Theme::LabelHeight), "数量");
    numStepper(dialog, body.CutTop(Theme::ButtonHeight));
    dialog.pTextTotal = &ValueRow(body.CutTop(RowHeight), "合計 (G)", Theme::Heading);
    dialog.pTextFee = &ValueRow(body.CutTop(RowHeight), "手数料 (G)");
    return dialog;
}

CanvasSettingNum& settingNum() {
    auto& dialog = NewScreen<CanvasSettingNum>("CanvasSettingNum", CanvasOrder::Stepper);
    Box body = stepperWindow(dialog, "売却する数", "決定", 372);
    dialog.pTextUnitPrice = &ValueRow(body.CutTop(RowHeight), "単価 (G)");

    numStepper(dialog, body.CutTop(Theme::ButtonHeight));
    dialog.pTextTotal = &ValueRow(body.CutTop(RowHeight), "合計 (G)", Theme::Heading);
    return dialog;
}

CanvasPriceTrash& priceTrash() {
    auto& dialog = NewScreen<CanvasPriceTrash>("CanvasPriceTrash", CanvasOrder::Stepper);
    Box body = stepperWindow(dialog, "まとめて捨てる", "捨てる", 372, Tone::Danger);
    Paragraph(body.CutTop(2 * RowHeight), "売値がこの金額 (G) 以下の装備品を捨てます\nロック中のものは残ります",
              Theme::Body, Theme::Plain, Anchor::Center);
    priceStepper(dialog, body.CutTop(Theme::ButtonHeight));
    return dialog;
}

} // namespace

void BuildSteppers(DirectorMain& director_) {
    director_.pCanvasSettingNum = &settingNum();
    director_.pCanvasSettingPrice = &settingPrice();
    director_.pCanvasPriceTrash = &priceTrash();
}

} // namespace Deepcall::Layout
