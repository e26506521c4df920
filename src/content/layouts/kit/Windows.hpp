#pragma once

#include "content/CanvasOrder.hpp"
#include "content/layouts/kit/Basics.hpp"
#include "ui/kit/MenuScreen.hpp"

namespace Deepcall::Layout {

inline constexpr Vec2 FullWindow{632, 1020};
inline constexpr float DialogWidth = 560;
/// What a window's frame and title take of its height.
inline constexpr float WindowChrome = 92;

/// The plaque with the gold and the gems, and its distance from the top right corner of the screen.
inline constexpr Vec2 PurseSize{208, 76};
inline constexpr float PurseMargin = 4;
/// How far the HUD reaches down from the top of the screen, to the foot of the line that names the leader's target.
/// What else comes up over the top of the field keeps below it.
inline constexpr float HudTopReach = 248;

/// A hidden canvas. A modal one dims what lies below it and keeps all touches from it.
GameObject& ScreenCanvas(std::string name_, int order_, bool modal_);

/// A new hidden, modal screen of class `T`.
template <class T>
T& NewScreen(std::string name_, int order_ = CanvasOrder::Screen) {
    return ScreenCanvas(std::move(name_), order_, true).Add<T>();
}

/// A framed window in the middle of a screen, with a title ribbon and, given `close_`, a button named "Close".
/// Answers its body.
Box Window(const Component& screen_, std::string title_, Action close_, Vec2 size_ = FullWindow);
/// A window whose close button hides the screen.
Box Window(MenuScreen& screen_, std::string title_, Vec2 size_ = FullWindow);
/// The title of the window that a body belongs to.
Text& TitleOf(Box body_);
/// Takes a row for buttons off the bottom of a body.
inline Box Footer(Box& body_) {
    return body_.CutBottom(Theme::ButtonHeight);
}
/// The one main button of a screen, in the middle of its footer.
Button& MainButton(Box footer_, std::string caption_, Action click_);
Button& CloseButton(Box box_, Action close_);

struct StepperControls {
    Button& down;
    Text& value;
    Button& up;
};
/// A number between two arrow buttons, named `name_` + "Down" and `name_` + "Up". Bind `pOnDown` and `pOnUp`.
StepperControls Stepper(Box box_, const std::string& name_);
/// A caption on the left; answers the label for its value on the right.
Text& ValueRow(Box box_, std::string caption_, Color color_ = Theme::Plain);

} // namespace Deepcall::Layout
