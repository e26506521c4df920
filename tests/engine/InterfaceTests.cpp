/*
 * Builds small interfaces on one canvas, sends them finger and key input and checks rectangles,
 * texts and a journal of button calls. The buttons append to the journal, and a test takes its
 * content and empties it, so that each check sees only what happened since the last. Input sent
 * directly waits for a step before its effect is checked. Layout is checked by exact rectangles,
 * counted from the bottom left of the screen.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextInput.hpp"
#include "support/StageTest.hpp"

namespace Deepcall::Testing {
namespace {

using testing::ElementsAre;

class InterfaceTest : public StageTest {
protected:
    static GameObject& panel(const std::string& name, GameObject& parent, Vec2 corner, Vec2 size) {
        return RectTransform::Create(name, parent)
            .Place(Anchor::BottomLeft, corner, size)
            .Object()
            .Add<Image>()
            .Object();
    }

    Button& button(const std::string& name, GameObject& parent, Vec2 corner) {
        auto& made = panel(name, parent, corner, {100, 100}).Add<Button>();
        // The name is captured as a copy, because callers pass temporaries such as the result of
        // std::to_string, which are gone when the button is pressed.
        made.pOnDown = [this, name] { pJournal += "down" + name + " "; };
        made.pOnUp = [this, name] { pJournal += "up" + name + " "; };
        made.pOnClick = [this, name] { pJournal += "click" + name + " "; };
        return made;
    }

    /// Ten buttons in a column, three of them in view.
    ScrollView& list() {
        auto& view = panel("View", pCanvas, {}, {100, 300}).Add<ScrollView>();
        view.Object().Add<Clip>();
        // The content starts with no height; the layout group stretches it to 10 × 100 = 1000
        // during the step below, without which there would be nothing to scroll.
        view.pContent = &RectTransform::Create("Content", view.Object()).Place(Anchor::TopLeft, {}, {100, 0});
        for (int i = 0; i < 10; ++i)
            button(std::to_string(i), view.pContent->Object(), {});
        view.pContent->Object().Add<LayoutGroup>().pFitToChildren = true;
        Step();
        return view;
    }

    std::string take() { return std::exchange(pJournal, {}); }

    GameObject& pCanvas = Canvas::Create("Canvas", 0).Object();
    std::string pJournal;
};

TEST_F(InterfaceTest, RectanglesFollowTheirParentAlsoWhileHidden) {
    pCanvas.SetActive(false);
    auto& frame = RectTransform::Create("Frame", pCanvas).Stretch({10, 20, 30, 40});
    auto& badge = RectTransform::Create("Badge", frame.Object()).Place(Anchor::TopRight, {-5, -5}, {50, 50});
    // The margins are left, top, right and bottom. On a canvas of 640 × 1136 the right edge is 640
    // - 30 = 610 and the upper edge 1136 - 20 = 1116.
    EXPECT_EQ(frame.ScreenRect(), (Rect{{10, 40}, {610, 1116}}));
    frame.Place(Anchor::BottomLeft, {}, {200, 300});
    // The parent now ends at (200, 300). Less the offset of 5 the badge ends at (195, 295), and
    // less its size of 50 it starts at (145, 245). No step runs in between, so the rectangle
    // follows at once.
    EXPECT_EQ(badge.ScreenRect(), (Rect{{145, 245}, {195, 295}}));

    badge.Object().SetParent(&pCanvas, Keep::World);
    EXPECT_EQ(badge.ScreenRect(), (Rect{{145, 245}, {195, 295}}));
    // Without Keep::World the anchored position is kept instead of the place on screen, so zero
    // puts the badge right into its parent's corner.
    badge.SetAnchoredPosition({}).Object().SetParent(&frame.Object());
    EXPECT_EQ(badge.ScreenRect().max, Vec2(200, 300));
}

TEST_F(InterfaceTest, AGridFillsRowsFromTheTopLeftAndSkipsHiddenCells) {
    auto& grid = panel("Grid", pCanvas, {}, {220, 500}).Add<LayoutGroup>(LayoutGroup::Kind::Grid, Vec2{6, 6});
    for (int i = 0; i < 5; ++i)
        panel("Cell", grid.Object(), {}, {}).SetActive(i != 1);
    grid.Rebuild();
    // Child 1 is hidden, so child 2 takes the second place, at x = 64 + 6 = 70. Three cells need 3
    // × 64 + 2 × 6 = 204 of the 220, a fourth does not fit, and child 4 therefore opens the second
    // row at 500 - 64 - 6 = 430.
    EXPECT_EQ(RectOf(*grid.Object().Child(2)).ScreenRect(), (Rect{{70, 436}, {134, 500}}));
    EXPECT_EQ(RectOf(*grid.Object().Child(4)).ScreenRect(), (Rect{{0, 366}, {64, 430}}));
}

TEST_F(InterfaceTest, APressAndReleaseWithinOneFrameStillClicks) {
    // The icon lies over the spot that is pressed, so the press has to reach the button from its
    // child.
    panel("Icon", button("A", pCanvas, {}).Object(), {}, {50, 50});
    Input::Current().Send(Input::FingerDown{0, {20, 20}});
    Input::Current().Send(Input::FingerUp{0, {20, 20}});
    Step();
    // Both events were sent before this step, but the release waits for the next one, so that the
    // button is seen pressed for a frame.
    EXPECT_EQ(take(), "downA ");
    Step();
    EXPECT_EQ(take(), "upA clickA ");
}

TEST_F(InterfaceTest, AnInterruptedPressAlwaysEndsAndNeverClicks) {
    Button& pressed = button("A", pCanvas, {});
    GameObject& cover = panel("Cover", Canvas::Create("Above", 1).Object(), {}, {100, 100});
    const std::vector<Action> interruptions{
        [&] { pressed.pInteractable = false; },
        [&] { pressed.Object().SetActive(false); },
        [&] { cover.SetActive(true); },
        [] { Input::Current().Send(Input::FocusLost{}); },
    };
    for (const Action& interrupt : interruptions) {
        // Each interruption leaves its effect behind, so the button and the cover are put back
        // before the next press.
        pressed.pInteractable = true;
        pressed.Object().SetActive(true);
        cover.SetActive(false);
        FingerDown({50, 50});
        interrupt();
        FingerUp({50, 50});
        Step();
        EXPECT_EQ(take(), "downA upA ");
    }
}

TEST_F(InterfaceTest, APressThatACanvasHasCoveredSinceDoesNotClickWhereverTheFingerLifts) {
    button("A", pCanvas, {});
    GameObject& cover = panel("Cover", Canvas::Create("Above", 1).Object(), {}, {50, 100});
    cover.SetActive(false);
    FingerDown({25, 50});
    cover.SetActive(true);
    // The cover hides only the left half of the button. The finger lifts over the bare right half,
    // so looking at that place alone would wrongly count as a click.
    FingerMove({75, 50});
    FingerUp({75, 50});
    Step();
    EXPECT_EQ(take(), "downA upA ");
}

TEST_F(InterfaceTest, DraggingAListTakesTheFingerFromItsButtonAndGlidesToTheEnd) {
    const ScrollView& view = list();
    // Buttons outside the clipped view do not count as controls.
    EXPECT_EQ(Controls().size(), 3);
    Drag({50, 20}, {50, 280}, 8);
    EXPECT_EQ(take(), "down2 up2 ");
    Wait(3);
    // The content is 1000 high and the view 300, so it ends at 700, where the glide must stop.
    EXPECT_EQ(view.pContent->AnchoredPosition().y, 700);

    // At the end of the list button 6 would lie between 300 and 400, just above the view.
    Tap({50, 350});
    EXPECT_EQ(take(), "") << "clipped away";
    Press(*view.pContent->Object().Child(1));
    EXPECT_EQ(take(), "down1 up1 click1 ");
}

TEST_F(InterfaceTest, AFingerCatchesAGlidingList) {
    const ScrollView& view = list();
    Drag({50, 20}, {50, 120}, 8);
    ASSERT_GT(view.pVelocity.y, 0);
    FingerDown({50, 150});
    // Read after the finger is down, as the list may still have moved until then. The finger stays
    // down during the steps below.
    const Vec2 caught = view.pContent->AnchoredPosition();
    Step(10);
    EXPECT_EQ(view.pContent->AnchoredPosition(), caught);
}

TEST_F(InterfaceTest, JapaneseBreaksAnywhereButBeforeClosingPunctuation) {
    const auto linesOf = [](std::string_view text, float width) {
        std::vector<std::u32string> lines;
        for (const TextLayout::Line& line : TextLayout::Of(text, 20, 1, width).lines)
            lines.push_back(line.characters);
        return lines;
    };
    // A full-width character at size 20 is 20 wide, so four fit into 85. The full stop would open
    // the second line, so the character before it moves down as well. Two line breaks in a row
    // leave an empty line.
    EXPECT_THAT(linesOf("深淵地下。帰還\n\n石", 85), ElementsAre(U"深淵地", U"下。帰還", U"", U"石"));
    EXPECT_THAT(linesOf("金貨金12345", 85), ElementsAre(U"金貨金", U"12345"));
    // A width too small for one character still gets one on each line, so the layout comes to an
    // end.
    EXPECT_THAT(linesOf("深淵", 1), ElementsAre(U"深", U"淵"));

    auto& text = panel("Label", pCanvas, {}, {50, 20}).Add<Text>("深淵地下", 20);
    // Four characters need 80 at size 20 but have 50, which gives 20 × 50 / 80 = 12.5, rounded
    // down to 12.
    EXPECT_EQ(text.DrawnFontSize(), 12);
    text.pOverflow = Text::Overflow::Wrap;
    // Wrapped at full size, two characters fit on a line, which makes two lines of 25.
    EXPECT_EQ(text.PreferredHeight(), 50);
}

TEST_F(InterfaceTest, AFieldTakesComposedTextAndCountsCharacters) {
    auto& field = panel("Name", pCanvas, {}, {300, 60}).Add<TextInput>();
    field.pLabel = &field.Object().Add<Text>();
    field.pCharacterLimit = 3;
    Input::Current().Send(Input::Composing{"ゆうしゃ"});
    Step();
    EXPECT_TRUE(Shows("ゆうしゃ"));
    EXPECT_EQ(field.pText, "");
    Type("勇者さま");
    // The limit of 3 counts characters, not bytes, of which each of these takes three in UTF-8.
    EXPECT_EQ(field.pText, "勇者さ");
    HoldKey(Key::Backspace);
    EXPECT_EQ(field.pText, "勇者");
    EXPECT_TRUE(Input::Current().pTextEntryArea);

    Input::Current().Send(Input::Composing{"さま"});
    // The first pass lets the open field take in the unfinished text, the second closes it, and
    // the third opens it again to see whether the text is still there.
    for (const bool shown : {true, false, true}) {
        field.Object().SetActive(shown);
        Step();
    }
    EXPECT_FALSE(Shows("さま")) << "left unfinished when the field was closed";
}

TEST_F(InterfaceTest, TheSpaceKeyTypesNothingIntoAnEmptyField) {
    const auto& field = panel("Name", pCanvas, {}, {300, 60}).Add<TextInput>();
    // A space arrives both as typed text and as a key. After the "A" it must count once, and in
    // the empty field not at all.
    const auto pressSpace = [this] {
        Input::Current().Send(Input::Typed{" "});
        HoldKey(Key::Space);
    };
    pressSpace();
    Type("A");
    pressSpace();
    EXPECT_EQ(field.pText, "A ");
}

} // namespace
} // namespace Deepcall::Testing
