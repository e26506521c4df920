/*
 * Builds hidden canvases, the framed windows on them and the small controls that windows share. A
 * modal canvas gets shades around a hole for the purse; Window() then centres a frame, hangs the
 * ribbon and the close button on it and answers the inset body. That body still belongs to the
 * frame's object, which is how TitleOf() finds the ribbon from it.
 */
#include "content/layouts/kit/Windows.hpp"

#include "engine/base/Screen.hpp"
#include "engine/ui/Canvas.hpp"

namespace Deepcall::Layout {
namespace {

// The bottom margin is 92 - 64 = 28, so top and bottom together take exactly WindowChrome: a
// window 1020 high has a body of 928.
constexpr Margins BodyMargins{18, 64, 18, WindowChrome - 64};
constexpr Vec2 RibbonSize{400, 60};
constexpr float RibbonRise = 12;
constexpr Margins RibbonFace{46, 4, 46, 12};
/// A full window leaves the gold and the gems in view above it.
constexpr Vec2 WindowOffset{0, -54};
constexpr float MainButtonWidth = 280;
constexpr float ArrowWidth = 104;

/// The purse stays lit, for the screens that cost money.
void dimBehind(Box screen_) {
    // The shades below leave the purse's patch open. This clear image spans the whole canvas, so
    // touches on that patch are kept from what lies below as well.
    screen_.Object().Add<Image>(nullptr, Colors::Clear);
    const Box above = screen_.CutTop(PurseMargin, 0);
    Box left = screen_.CutTop(PurseSize.y, 0);
    // The second argument is a gap, here as wide as the purse. Those 208 units end up in neither
    // `left` nor `right`, and so get no shade.
    const Box right = left.CutRight(PurseMargin, PurseSize.x);
    for (const Box& area : {above, left, right, screen_})
        area.Create("Shade").Add<Image>(nullptr, Theme::Shade);
}

} // namespace

GameObject& ScreenCanvas(std::string name_, int order_, bool modal_) {
    GameObject& object = Canvas::Create(std::move(name_), order_).Object();
    if (modal_)
        dimBehind(Box(object));
    object.SetActive(false);
    return object;
}

Box Window(const Component& screen_, std::string title_, Action close_, Vec2 size_) {
    const Box window = Frame(Box(screen_).At(Anchor::Center, size_, WindowOffset), "Window");
    // The ribbon is centred, so room for the close button is taken off both sides, although the
    // button stands only on the right.
    const Vec2 ribbonSize{std::min(RibbonSize.x, size_.x - 2 * (Theme::TouchSize + Theme::Gap)), RibbonSize.y};
    const Box ribbon = Frame(window.At(Anchor::Top, ribbonSize, {0, RibbonRise}), "Ribbon");
    Label(ribbon.Inset(RibbonFace), std::move(title_), Theme::Large, Theme::Plain, Anchor::Center);
    if (close_)
        CloseButton(window.At(Anchor::TopRight, Vec2{Theme::TouchSize}, {0, Theme::Gap}), std::move(close_));
    return window.Inset(BodyMargins);
}

Box Window(MenuScreen& screen_, std::string title_, Vec2 size_) {
    return Window(
        screen_, std::move(title_), [&screen_] { screen_.Hide(); }, size_);
}

Text& TitleOf(Box body_) {
    // Depends on the name "Ribbon" given in Window(). Both results are used unchecked, so the body
    // must come from there.
    return *body_.Object().FindChild("Ribbon")->GetInChildren<Text>();
}

Button& MainButton(Box footer_, std::string caption_, Action click_) {
    return TextButton(footer_.Centered({MainButtonWidth, footer_.Size().y}), std::move(caption_), std::move(click_),
                      Tone::Primary);
}

Button& CloseButton(Box box_, Action close_) {
    return IconButton(box_, "Close", Skin("Close"), std::move(close_), Tone::Danger);
}

StepperControls Stepper(Box box_, const std::string& name_) {
    Button& down = IconButton(box_.CutLeft(ArrowWidth), name_ + "Down", Skin("ArrowDown"), {});
    Button& up = IconButton(box_.CutRight(ArrowWidth), name_ + "Up", Skin("ArrowUp"), {});
    // The value gets what both cuts have left, so the arrows must be cut first.
    return {down, Label(Panel(box_), "", Theme::Large, Theme::Plain, Anchor::Center), up};
}

Text& ValueRow(Box box_, std::string caption_, Color color_) {
    box_ = box_.Inset(Theme::Gap, 0);
    Label(box_.Column(0, 2), std::move(caption_), Theme::Body, Theme::Muted);
    return Label(box_.Column(1, 2), "", Theme::Body, color_, Anchor::Right);
}

} // namespace Deepcall::Layout
