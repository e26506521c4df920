#pragma once

#include "content/layouts/kit/Box.hpp"
#include "core/sprites/AtlasAttachImage.hpp"

namespace Deepcall::Layout {

/// A sprite of the atlas "UI".
const Sprite* Skin(std::string_view name_);
/// A sprite of the atlas "Common".
const Sprite* Symbol(std::string_view name_);

/// One line, which gets smaller rather than overflow.
Text& Label(Box box_, std::string text_ = {}, float size_ = Theme::Body, Color color_ = Theme::Plain,
            Vec2 align_ = Anchor::Left);
/// Wraps, and gets smaller rather than overflow.
Text& Paragraph(Box box_, std::string text_ = {}, float size_ = Theme::Body, Color color_ = Theme::Plain,
                Vec2 align_ = Anchor::TopLeft);
/// Muted and centred: what to do next, or why there is nothing to see.
Text& Hint(Box box_, std::string text_);
/// What an empty list or pane says, and the picture that goes with it: a sprite "Emblem…" of the skin.
struct EmptyNote {
    EmptyNote(std::string text_ = {}, std::string emblem_ = "Crate")
        : text(std::move(text_)), emblem(std::move(emblem_)) {}
    EmptyNote(const char* text_) : text(text_) {}

    std::string text;
    std::string emblem = "Crate";
};
/// A hint that fills a pane: under its emblem and in a fine border, as far as there is room.
/// The text's parent holds all three.
Text& Notice(Box box_, EmptyNote note_);
/// Names a part of a screen.
Text& Heading(Box box_, std::string text_ = {});

/// Undistorted and no larger than in the world. It lets touches through.
Image& Icon(Box box_, const Sprite* sprite_ = nullptr);
/// An icon whose sprite is chosen by name.
AtlasAttachImage& Figure(Box box_, std::string atlas_);
/// As much of a hero, from the head down, as the box has room for.
AtlasAttachImage& Portrait(Box box_);
inline constexpr Vec2 NicheSize{124, 196};
struct NicheControls {
    AtlasAttachImage& figure;
    Text& caption;
};
/// A hero on show, half as large again as in the world, over a caption. The box is `NicheSize`.
NicheControls Niche(Box box_);

/// A frame of the skin stretched over the box, as a group to build in.
Box Frame(Box box_, std::string_view skin_);
/// A frame that lets touches through.
Box Backdrop(Box box_, std::string_view skin_, Color color_ = Colors::White);
/// A sunken area; answers its inside.
Box Panel(Box box_);
/// An ornamental dividing line.
Image& Rule(Box box_);
Slider& Gauge(Box box_, Color color_);

/// An icon and an amount beside it. The text's parent holds both.
Text& Amount(Box box_, const Sprite* icon_, Color color_ = Theme::Plain);
Text& GoldAmount(Box box_);
Text& GemAmount(Box box_);

enum class Tone { Plain, Primary, Danger };

/// A button without a caption, to build on with `Box(button)`.
Button& BlankButton(Box box_, std::string name_, Action click_, Tone tone_ = Tone::Plain);
/// Its object is named after the caption.
Button& TextButton(Box box_, std::string caption_, Action click_, Tone tone_ = Tone::Plain);
Button& IconButton(Box box_, std::string name_, const Sprite* icon_, Action click_, Tone tone_ = Tone::Plain);
/// Draws nothing, but takes the touches in its box.
Button& ClearButton(Box box_, std::string name_, Action click_ = {});
Text& CaptionOf(const Button& button_);

/// For `Layout::Hidden(Layout::Icon(...))`: a control that its screen shows later.
template <class T>
T& Hidden(T& control_) {
    control_.Object().SetActive(false);
    return control_;
}

} // namespace Deepcall::Layout
