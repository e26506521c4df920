/*
 * Makes the basic controls of a screen, each as a new child object in the box it is given, and
 * answers the component or the inner box for the caller to keep. The functions build on each
 * other: texts go through Label, pictures through Icon, stretched skins through Frame and
 * captioned or icon buttons through BlankButton, so a change there reaches all that rest on it.
 * Boxes come by value, so cuts made here leave the caller's box as it was.
 */
#include "content/layouts/kit/Basics.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/ui/Canvas.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float PanelPadding = 10;
constexpr float RuleHeight = 10;
constexpr float GaugeRim = 2;
constexpr Vec2 HeroFigureSize{96, 96};
constexpr float HeroHeadroom = 12;
constexpr float NicheCaptionHeight = 28;
constexpr float NicheFigureScale = 1.5f;
constexpr float AmountIconSize = 32;
constexpr float NoticeLineHeight = 64;
constexpr float FiligreeRoom = 40;
/// A button's face sits above its lower lip.
constexpr Margins ButtonFace{8, 4, 8, 8};

// Gives the base name of a skin. BlankButton adds "_Down" for the pressed look, so a new tone
// needs both sprites.
std::string skinOf(Tone tone_) {
    return tone_ == Tone::Primary ? "ButtonPrimary" : tone_ == Tone::Danger ? "ButtonDanger" : "Button";
}

} // namespace

const Sprite* Skin(std::string_view name_) {
    return Assets::LoadSprite("UI", name_);
}

const Sprite* Symbol(std::string_view name_) {
    return Assets::LoadSprite("Common", name_);
}

Text& Label(Box box_, std::string text_, float size_, Color color_, Vec2 align_) {
    Text& label = box_.Create("Label").Add<Text>(std::move(text_), size_, color_);
    label.pAlign = align_;
    label.pOutline = Theme::Outline;
    return label;
}

Text& Paragraph(Box box_, std::string text_, float size_, Color color_, Vec2 align_) {
    Text& paragraph = Label(box_, std::move(text_), size_, color_, align_);
    paragraph.pOverflow = Text::Overflow::WrapAndShrink;
    return paragraph;
}

Text& Hint(Box box_, std::string text_) {
    return Paragraph(box_.Inset(Theme::Gap), std::move(text_), Theme::Body, Theme::Muted, Anchor::Center);
}

Text& Notice(Box box_, EmptyNote note_) {
    Box area = box_.Group("Notice");
    // The size is read before the text is tested, so the emblem has to name a sprite even when the
    // text is empty.
    const Sprite* emblem = Skin("Emblem" + note_.emblem);
    const float emblemHeight = emblem->Size().y * static_cast<float>(Screen::PixelsPerArtPixel);
    const float height = emblemHeight + NoticeLineHeight;
    // With an emblem 96 high, the emblem and text need 96 + 64 = 160, and the border needs 160 + 2
    // * 40 = 240. A lower area, or an empty text, gets only the hint, which is made in any case so
    // that its text can be set later.
    if (!note_.text.empty() && area.Size().y >= height) {
        if (area.Size().y >= height + 2 * FiligreeRoom)
            Backdrop(area.Inset(Theme::Gap), "Filigree");
        area = area.Centered({area.Size().x, height});
        Icon(area.CutTop(emblemHeight, 0), emblem);
    }
    return Hint(area, std::move(note_.text));
}

Text& Heading(Box box_, std::string text_) {
    return Label(box_.Inset(Theme::Gap, 0), std::move(text_), Theme::Body, Theme::Heading);
}

Image& Icon(Box box_, const Sprite* sprite_) {
    Image& icon = box_.Create("Icon").Add<Image>(sprite_);
    icon.pFit = Image::Fit::Natural;
    icon.pCatchesTouches = false;
    return icon;
}

AtlasAttachImage& Figure(Box box_, std::string atlas_) {
    Image& icon = Icon(box_);
    auto& figure = icon.Object().Add<AtlasAttachImage>();
    figure.pImage = &icon;
    figure.pAtlasName = std::move(atlas_);
    return figure;
}

// The figure is 96 square and pushed 12 above the window's top, where the clip hides the empty
// headroom. In a box 60 high it reaches from -24 to 72, so the top 12 and the bottom 24 are cut
// off.
AtlasAttachImage& Portrait(Box box_) {
    const Box window = box_.Group("Portrait");
    window.Object().Add<Clip>();
    return Figure(window.At(Anchor::Top, HeroFigureSize, {0, HeroHeadroom}), "Hero");
}

// A box of 196 loses 4 at each end and 28 for the caption. That leaves 160 in height for the
// figure, which is 96 * 1.5 = 144 high after scaling.
NicheControls Niche(Box box_) {
    Box niche = Frame(box_, "Niche").Inset(4);
    Text& caption = Label(niche.CutBottom(NicheCaptionHeight, 0), "", Theme::Small, Theme::Heading, Anchor::Center);
    AtlasAttachImage& figure = Figure(niche.Centered(HeroFigureSize), "Hero");
    figure.Object().SetLocalScale(NicheFigureScale);
    return {figure, caption};
}

Box Frame(Box box_, std::string_view skin_) {
    return Box(box_.Create(std::string(skin_)).Add<Image>(Skin(skin_)));
}

Box Backdrop(Box box_, std::string_view skin_, Color color_) {
    Box frame = Frame(box_, skin_);
    Image& image = *frame.Object().Get<Image>();
    image.pColor = color_;
    image.pCatchesTouches = false;
    return frame;
}

Box Panel(Box box_) {
    return Frame(box_, "Well").Inset(PanelPadding);
}

Image& Rule(Box box_) {
    return *Frame(box_.Centered({box_.Size().x, RuleHeight}), "Rule").Object().Get<Image>();
}

Slider& Gauge(Box box_, Color color_) {
    const Box track = Backdrop(box_, "GaugeTrack");
    auto& slider = track.Object().Add<Slider>();
    slider.pFill = &track.Inset(GaugeRim).Create("Fill").Add<Image>(Skin("GaugeFill"), color_);
    slider.pFill->pCatchesTouches = false;
    return slider;
}

Text& Amount(Box box_, const Sprite* icon_, Color color_) {
    Box group = box_.Group("Amount");
    Icon(group.CutLeft(AmountIconSize, Theme::Gap / 2), icon_);
    return Label(group, "", Theme::Body, color_, Anchor::Right);
}

Text& GoldAmount(Box box_) {
    return Amount(box_, Symbol("Coin"), Theme::Heading);
}

Text& GemAmount(Box box_) {
    return Amount(box_, Symbol("Gem"), Theme::Gems);
}

Button& BlankButton(Box box_, std::string name_, Action click_, Tone tone_) {
    GameObject& object = box_.Create(std::move(name_));
    object.Add<Image>(Skin(skinOf(tone_)));
    auto& button = object.Add<Button>();
    button.pPressedSprite = Skin(skinOf(tone_) + "_Down");
    button.pDisabledSprite = Skin("ButtonOff");
    button.pOnClick = std::move(click_);
    return button;
}

Button& TextButton(Box box_, std::string caption_, Action click_, Tone tone_) {
    // The caption is copied here as the object's name and moved into the label only afterwards.
    Button& button = BlankButton(box_, caption_, std::move(click_), tone_);
    Label(Box(button).Inset(ButtonFace), std::move(caption_), Theme::Body, Theme::Plain, Anchor::Center);
    return button;
}

Button& IconButton(Box box_, std::string name_, const Sprite* icon_, Action click_, Tone tone_) {
    Button& button = BlankButton(box_, std::move(name_), std::move(click_), tone_);
    // ButtonFace leaves 8 below and 4 above. Insetting by the difference alone gives the icon the
    // same centre as a caption, but more room.
    Icon(Box(button).Inset({0, 0, 0, ButtonFace.bottom - ButtonFace.top}), icon_);
    return button;
}

Button& ClearButton(Box box_, std::string name_, Action click_) {
    GameObject& object = box_.Create(std::move(name_));
    // Has neither sprite nor visible colour; it is there to catch touches for the button.
    object.Add<Image>(nullptr, Colors::Clear);
    auto& button = object.Add<Button>();
    button.pOnClick = std::move(click_);
    return button;
}

// Needs a button with a text below it, such as TextButton makes. IconButton and ClearButton add
// none.
Text& CaptionOf(const Button& button_) {
    return *button_.Object().GetInChildren<Text>();
}

} // namespace Deepcall::Layout
