/*
 * Builds three dialogs that ask the player to pick an item, pick an avatar or type a name. Each
 * builder makes its screen, fills a window with controls and stores pointers to them in the screen
 * component, whose handlers the controls call back. BuildPickers then hands the three components
 * to the director.
 */
#include "content/layouts/Interface.hpp"
#include "content/layouts/kit/Kit.hpp"
#include "core/DirectorMain.hpp"
#include "ui/dialogs/CanvasAvatarSelector.hpp"
#include "ui/dialogs/CanvasInputName.hpp"
#include "ui/dialogs/CanvasItemSelector.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float AvatarSize = 96;
constexpr Vec2 AvatarWindow{FullWindow.x, 820};
constexpr Vec2 NameWindow{DialogWidth, 360};
constexpr std::size_t LongestName = 8;

CanvasItemSelector& itemSelector() {
    auto& picker = NewScreen<CanvasItemSelector>("CanvasItemSelector", CanvasOrder::Picker);
    Box body = Window(picker, "持ち物");
    // The footer comes off the body first, so the bag browser below gets just the rest.
    picker.pTextDoneButton = &CaptionOf(MainButton(Footer(body), "選択", [&picker] { picker.OnDone(); }));
    picker.pContainers = &BagBrowser(body);
    return picker;
}

// Passed to List as the builder of a cell. The button covers the whole cell, and the check mark
// sits in its lower right corner.
void avatarButton(Box box_) {
    auto& cell = box_.Object().Add<AvatarButton>();
    cell.pButtonAvatar = &LineButton(box_);
    cell.pImageAvatar = &Icon(Box(cell).Inset(Theme::Gap));
    cell.pImageCheck = &Icon(Box(cell).At(Anchor::BottomRight, {32, 32}, {-4, 4}), Skin("Check"));
}

CanvasAvatarSelector& avatarSelector() {
    auto& picker = NewScreen<CanvasAvatarSelector>("CanvasAvatarSelector", CanvasOrder::Picker);
    picker.pList = &List(Window(picker, "アバターの選択", AvatarWindow), ListGeometry::Grid(AvatarSize),
                         {"選べるアバターがまだありません", "Hero"}, avatarButton);
    return picker;
}

CanvasInputName& inputName() {
    auto& dialog = NewScreen<CanvasInputName>("CanvasInputName", CanvasOrder::Picker);
    // Shared by the button and the input's submit, so both end the same way. It refers to the
    // screen component itself, not to a local, so it stays valid after this function returns.
    const auto done = [&dialog] { dialog.OnClickDone(); };
    Box body = Window(dialog, "名前の入力", {}, NameWindow);
    dialog.pButtonDone = &MainButton(Footer(body), "決定", done);

    const Box field = Panel(body.CutTop(80).Inset(24, 0));
    Label(body.CutTop(Theme::LabelHeight), "8文字まで", Theme::Small, Theme::Muted, Anchor::Top);
    dialog.pNotice = &Label(body, "", Theme::Small, Theme::Bad, Anchor::Top);
    dialog.pInput = &field.Object().Add<TextInput>();
    // Must agree with the 8 in the caption above, which is plain text and does not follow
    // LongestName.
    dialog.pInput->pCharacterLimit = LongestName;
    dialog.pInput->pLabel = &Label(field.Inset(Theme::Gap, 0), "", Theme::Large);
    dialog.pInput->pPlaceholder =
        &Label(field.Inset(2 * Theme::Gap, 0), "名前を入力してください", Theme::Body, Theme::Muted).Object();
    dialog.pInput->pOnSubmit = done;
    dialog.pInput->pOnRefused = [&dialog] { dialog.OnRefusedCharacters(); };
    return dialog;
}

} // namespace

void BuildPickers(DirectorMain& director_) {
    director_.pCanvasItemSelector = &itemSelector();
    director_.pCanvasAvatarSelector = &avatarSelector();
    director_.pCanvasInputName = &inputName();
}

} // namespace Deepcall::Layout
