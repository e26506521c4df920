/*
 * Builds the HUD's shortcut controls: two button templates, a setting window with the slots and
 * the choice of hand, and a selector that browses bags and skills. BuildShortcuts is the way in.
 * It registers the templates under their paths, builds both screens and links them in a chain,
 * from the HUD to the setting and from the setting to the selector. The button callbacks hold
 * references to the screens, so a screen has to live as long as its buttons.
 */
#include "content/layouts/Interface.hpp"
#include "content/layouts/kit/Kit.hpp"
#include "ui/hud/ButtonShortcut.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/hud/CanvasShortcutSelector.hpp"
#include "ui/hud/CanvasShortcutSetting.hpp"

namespace Deepcall::Layout {
namespace {

constexpr Vec2 SlotSize{Theme::TouchSize, Theme::TouchSize};
constexpr Vec2 HeroBadgeSize{32, 32};
constexpr Vec2 BagBadgeSize{24, 24};
constexpr Vec2 SettingWindow{FullWindow.x, 384};
constexpr float SlotListHeight = 96;

void shortcutButton(GameObject& object_) {
    const Box box = Box::Root(object_, SlotSize);
    auto& slot = object_.Add<ButtonShortcut>();
    object_.Add<Image>(Skin("Slot"));
    auto& button = object_.Add<Button>();
    // Both callbacks refer to the slot, which sits on the same object as the button. Press and
    // release are passed on separately, not as one click.
    button.pOnDown = [&slot] { slot.OnButtonDown(); };
    button.pOnUp = [&slot] { slot.OnButtonUp(); };

    Icon(box, Skin("SlotMark"));
    slot.pImageIcon = &Figure(box.Inset(6), "Item");
    // Has the same inset of 6 as the figure, so the shade covers the item's area exactly. There is
    // no sprite, only the tint.
    slot.pImageGage = &box.Inset(6).Create("CoolTime").Add<Image>(nullptr, Theme::Shade);
    slot.pImageGage->pFill = Image::Fill::FromBottom;
    slot.pTextNum = &Label(box.Inset(6, 4).CutBottom(22), "", Theme::Small, Theme::Plain, Anchor::Right);

    // One parent for both badges, so that they can be hidden together. The positive y offsets push
    // them out over the slot's top edge, the bag by 4 and the hero by 10.
    const Box badges = box.Group("Badges");
    slot.pBalloonRoot = &badges.Object();
    slot.pBalloonBag = &Icon(badges.At(Anchor::TopLeft, BagBadgeSize, {0, 4}), Skin("BadgeBag")).Object();
    slot.pBalloonHero = &Icon(badges.At(Anchor::TopLeft, HeroBadgeSize, {-2, 10}), Skin("BadgeHero")).Object();
    slot.pImageHero = &Figure(Box(*slot.pBalloonHero), "Hero");
    slot.pImageDeny = &Icon(box, Skin("Deny"));
}

void settingButton(GameObject& object_) {
    const Box box = Box::Root(object_, SlotSize);
    object_.Add<Image>(Skin("Button"));
    object_.Add<Button>().pPressedSprite = Skin("Button_Down");
    // The bottom margin of 4 raises the centre of the icon's area by 2, as IconButton does.
    Icon(box.Inset({0, 0, 0, 4}), Symbol("Setting"));
}

/// Answers its check mark.
Image& handButton(Box box_, std::string caption_, Action click_) {
    Box face(TextButton(box_, std::move(caption_), std::move(click_)));
    return Icon(face.CutLeft(Theme::ButtonHeight), Skin("Check"));
}

CanvasShortcutSelector& selector() {
    auto& selector = NewScreen<CanvasShortcutSelector>("CanvasShortcutSelector", CanvasOrder::Picker);
    Box body = Window(selector, "ショートカット登録");
    const Box footer = Footer(body);
    TextButton(
        footer.Column(0, 2), "解除", [&selector] { selector.OnPushDelete(); }, Tone::Danger);
    TextButton(
        footer.Column(1, 2), "セット", [&selector] { selector.OnPushSet(); }, Tone::Primary);
    selector.pContainers = &BagBrowser(body, true);
    return selector;
}

} // namespace

void BuildShortcuts(CanvasControl& hud_) {
    Templates::Register(std::string(ButtonShortcut::Path), shortcutButton);
    Templates::Register(std::string(CanvasControl::ShortcutSettingPath), settingButton);

    auto& setting = NewScreen<CanvasShortcutSetting>("CanvasShortcutSetting");
    Box body = Window(
        setting, "ショートカット設定", [&setting] { setting.Hide(); }, SettingWindow);
    Heading(body.CutTop(Theme::LabelHeight, 0), "ショートカット");
    ListGeometry slots = ListGeometry::Grid();
    slots.margin = {6, 12};
    setting.pShortcuts = &List(body.CutTop(SlotListHeight, 0), slots, "", {});
    Label(body.CutTop(Theme::LabelHeight, 16).Inset(Theme::Gap, 0), "枠をタップして、スキルやアイテムを登録します",
          Theme::Small, Theme::Muted);

    const Box hands = Footer(body);
    Heading(body.CutBottom(Theme::LabelHeight), "ボタンの配置");
    setting.pImageCheckLeft = &handButton(hands.Column(0, 2), "左手", [&setting] { setting.OnClickLeftHand(); });
    setting.pImageCheckRight = &handButton(hands.Column(1, 2), "右手", [&setting] { setting.OnClickRightHand(); });
    setting.pSelector = &selector();
    hud_.pShortcutSetting = &setting;
}

} // namespace Deepcall::Layout
