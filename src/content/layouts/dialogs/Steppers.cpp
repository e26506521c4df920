#include "content/layouts/Interface.hpp"
#include "content/layouts/kit/Windows.hpp"
#include "core/DirectorMain.hpp"
#include "ui/dialogs/CanvasPriceTrash.hpp"
#include "ui/dialogs/CanvasSettingNum.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float RowHeight = 48;
constexpr float MaxButtonWidth = 96;

/// A stepper's window with its two answers; answers the rest of its body.
template <class Dialog>
Box stepperWindow(Dialog& dialog_, std::string title_, std::string ok_, float height_) {
    const auto cancel = [&dialog_] { dialog_.OnClickCancel(); };
    Box body = Window(dialog_, std::move(title_), cancel, {DialogWidth, height_}).Inset(Theme::Gap, 0);
    const Box footer = Footer(body);
    TextButton(footer.Column(0, 2), "キャンセル", cancel);
    TextButton(
        footer.Column(1, 2), std::move(ok_), [&dialog_] { dialog_.OnClickOK(); }, Tone::Primary);
    return body;
}

CanvasSettingNum& settingNum() {
    auto& dialog = NewScreen<CanvasSettingNum>("CanvasSettingNum", CanvasOrder::Stepper);
    Box body = stepperWindow(dialog, "売却する数", "決定", 372);
    dialog.pTextUnitPrice = &ValueRow(body.CutTop(RowHeight), "単価 (G)");

    Box row = body.CutTop(Theme::ButtonHeight);
    TextButton(row.CutRight(MaxButtonWidth), "最大", [&dialog] { dialog.OnClickNumMax(); });
    const auto [down, value, up] = Stepper(row, "Num");
    dialog.pButtonNumDown = &down;
    dialog.pTextNum = &value;
    dialog.pButtonNumUp = &up;
    down.pOnDown = [&dialog] { dialog.OnPushDownNumDown(); };
    down.pOnUp = [&dialog] { dialog.OnPushUpNumDown(); };
    up.pOnDown = [&dialog] { dialog.OnPushDownNumUp(); };
    up.pOnUp = [&dialog] { dialog.OnPushUpNumUp(); };

    dialog.pTextTotal = &ValueRow(body.CutTop(RowHeight), "合計 (G)", Theme::Heading);
    return dialog;
}

CanvasPriceTrash& priceTrash() {
    auto& dialog = NewScreen<CanvasPriceTrash>("CanvasPriceTrash", CanvasOrder::Stepper);
    Box body = stepperWindow(dialog, "まとめて捨てる", "捨てる", 372);
    Paragraph(body.CutTop(2 * RowHeight), "売値がこの金額 (G) 以下の装備品を捨てます\nロック中のものは残ります",
              Theme::Body, Theme::Plain, Anchor::Center);

    const auto [down, value, up] = Stepper(body.CutTop(Theme::ButtonHeight), "Price");
    dialog.pButtonPriceDown = &down;
    dialog.pTextPrice = &value;
    dialog.pButtonPriceUp = &up;
    down.pOnDown = [&dialog] { dialog.OnPushDownPriceDown(); };
    down.pOnUp = [&dialog] { dialog.OnPushUpPriceDown(); };
    up.pOnDown = [&dialog] { dialog.OnPushDownPriceUp(); };
    up.pOnUp = [&dialog] { dialog.OnPushUpPriceUp(); };
    return dialog;
}

} // namespace

void BuildSteppers(DirectorMain& director_) {
    director_.pCanvasSettingNum = &settingNum();
    director_.pCanvasPriceTrash = &priceTrash();
}

} // namespace Deepcall::Layout
