/*
 * Builds the conversation screen: a text window along the bottom with name plate, next mark and
 * close button, and above it on the right the answers and the offer of an enhancement. The speech
 * and the name start empty; the pointers stored in CanvasTalk let it fill and switch the parts,
 * while taps come back through its handlers.
 */
#include "content/layouts/Interface.hpp"
#include "content/layouts/kit/Windows.hpp"
#include "core/DirectorMain.hpp"
#include "engine/scene/Time.hpp"
#include "ui/dialogs/CanvasTalk.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float WindowHeight = 240;
constexpr Margins TextMargins{40, 40, 40, 32};
constexpr Vec2 NamePlateSize{232, 52};
constexpr Vec2 NextMarkSize{32, 32};
constexpr float AnswersWidth = 352;
constexpr float LineSpacing = 1.45f;

/// Makes the mark of a further line beckon.
class Bobbing : public Component {
public:
    // The rest position is kept once, so the offset in Update is taken from a fixed point and does
    // not add up from frame to frame.
    void Start() override { mRest = Object().LocalPosition(); }
    void Update() override {
        // Down in the first half of the period, at rest in the second: at 1.0 s the remainder is
        // 0.2 and the mark sits 4 lower, at 1.3 s it is 0.5 and the mark is back.
        const bool down = std::fmod(Time::Now(), Period) < Period / 2;
        Object().SetLocalPosition(mRest - Vec2{0, down ? Depth : 0});
    }

private:
    static constexpr double Period = 0.8;
    static constexpr float Depth = 4;

    Vec2 mRest;
};

void window(CanvasTalk& talk_, Box box_) {
    const Box frame = Backdrop(box_, "Speech");
    talk_.pText = &Paragraph(frame.Inset(TextMargins), "", Theme::Large);
    talk_.pText->pLineSpacing = LineSpacing;
    talk_.pImageNext = &Icon(frame.At(Anchor::BottomRight, NextMarkSize, {-36, 18}), Skin("ArrowDown"));
    talk_.pImageNext->Object().Add<Bobbing>();

    const Box plate = Backdrop(frame.At(Anchor::TopLeft, NamePlateSize, {36, 24}), "Plaque");
    talk_.pPanelName = &plate.Object();
    talk_.pTextName = &Label(plate.Inset(12, 0), "", Theme::Body, Theme::Heading, Anchor::Center);
    talk_.pButtonClose =
        &CloseButton(frame.At(Anchor::TopRight, Vec2{Theme::TouchSize}, {0, 32}), [&talk_] { talk_.OnClose(); });
}

void answers(CanvasTalk& talk_, Box box_) {
    const Box row = box_.CutBottom(Theme::ButtonHeight);
    talk_.pButtonYes = &TextButton(
        row.Column(0, 2), "はい", [&talk_] { talk_.OnYes(); }, Tone::Primary);
    talk_.pButtonNo = &TextButton(row.Column(1, 2), "いいえ", [&talk_] { talk_.OnNo(); });
    talk_.pTextYes = &CaptionOf(*talk_.pButtonYes);
    talk_.pTextNo = &CaptionOf(*talk_.pButtonNo);

    const Box offer = box_.CutBottom(Theme::ButtonHeight);
    const auto enhance = [&talk_] { talk_.OnSpecialEnhance(); };
    // Both offer buttons fill the same place and run the same handler, so they would cover each
    // other if shown together.
    talk_.pButtonEnhanceAd = &TextButton(offer, "広告を見て確実に強化", enhance, Tone::Danger);
    talk_.pButtonEnhance = &BlankButton(offer, "確実に強化", enhance, Tone::Danger);
    Box face = Box(*talk_.pButtonEnhance).Inset({36, 4, 36, 8});
    talk_.pTextEnhancePrice = &GemAmount(face.CutRight(104));
    Label(face, "確実に強化");
}

} // namespace

void BuildTalk(DirectorMain& director_) {
    auto& talk = ScreenCanvas("CanvasTalk", CanvasOrder::Talk, false).Add<CanvasTalk>();
    // A tap anywhere goes on. The window lies beside this button, which would darken it while it is pressed.
    ClearButton(Box(talk), "Back", [&talk] { talk.OnBackbutton(); });
    Box screen(talk);
    // Cut first, so the answers are stacked upward from the window's top edge.
    window(talk, screen.CutBottom(WindowHeight));
    answers(talk, screen.Inset(Theme::Gap, 0).CutRight(AnswersWidth));
    director_.pCanvasTalk = &talk;
}

} // namespace Deepcall::Layout
