/*
 * Puts fingers on single widgets on a bare stage, without a game behind them: long presses,
 * endless and plain lists, sliding pads, dragging, and a press that a new window covers. Each test
 * builds its objects under the fixture's canvas and finds them again by position. Frames and
 * seconds between the touches are part of the cases, because presses are told apart by their
 * length and layouts settle with time.
 */
#include "content/layouts/kit/Kit.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "support/StageTest.hpp"
#include "ui/widgets/Draggable.hpp"
#include "ui/widgets/FixedScrollRect.hpp"
#include "ui/widgets/InfiniteScroll.hpp"
#include "ui/widgets/LongPressScroll.hpp"
#include "ui/widgets/SlidablePad.hpp"

namespace Deepcall::Testing {
namespace {

using Layout::Box;
using testing::ElementsAre;

// Half of 640 by 1136, where a Pad without offset lies. Pads are placed by offset from their
// parent's middle but touched at screen points, so touches add their offset to this.
constexpr Vec2 Middle{320, 568};

class WidgetTest : public StageTest {
protected:
    /// Something to touch, that far from the middle of its parent.
    static GameObject& Pad(GameObject& parent, Vec2 offset, Vec2 size = {100, 100}) {
        return Box(parent).At(Anchor::Center, size, offset).Create("Pad").Add<Image>().Object();
    }

    // Lies at order 0, so that a canvas made with a higher order covers it.
    GameObject& mCanvas = Canvas::Create("Canvas", 0).Object();
};

// A finger may move 10 points and still press, but not 11. At 15 frames a press is too long to be
// short and too brief to be long, so neither callback runs. At 34 frames the long press has
// repeated and come three times.
TEST_F(WidgetTest, APressIsShortLongOrNeither) {
    struct Case {
        int frames;
        float moved;
        int shorts;
        int longs;
    };
    auto& button = Pad(mCanvas, {}).Add<LongPressButton>();
    for (const Case& expected : {Case{6, 10, 1, 0}, Case{6, 11, 0, 0}, Case{15, 0, 0, 0}, Case{34, 0, 0, 3}}) {
        int shorts = 0;
        int longs = 0;
        button.onShortPress = [&] { ++shorts; };
        button.onLongPress = [&] { ++longs; };
        FingerDown(Middle);
        Step(expected.frames - 1);
        FingerUp(Middle + Vec2{expected.moved, 0});
        // Time after the release must not add another long press.
        Wait(1);
        EXPECT_EQ(std::pair(shorts, longs), std::pair(expected.shorts, expected.longs)) << expected.frames;
    }
}

// The finger moves 60 points, far more than a short press allows, and drags the list along. The
// button must still look pressed until the finger is lifted.
TEST_F(WidgetTest, AHeldButtonStaysPressedUntilItsListIsLetGo) {
    GameObject& view = Pad(mCanvas, {}, {300, 300});
    auto& button = Pad(view, {}).Add<LongPressButton>();
    view.Add<LongPressScroll>().pContent = &RectOf(button);
    FingerDown(Middle);
    Wait(0.3f);
    FingerMove(Middle + Vec2{0, 60});
    EXPECT_TRUE(button.isPressed());
    FingerUp(Middle + Vec2{0, 60});
    EXPECT_FALSE(button.isPressed());
}

TEST_F(WidgetTest, AnEndlessListRecyclesItsItemsAndSnapsToPages) {
    GameObject& view = Pad(mCanvas, {}, {100, 400});
    auto& scroll = view.Add<FixedScrollRect>();
    auto& list = RectTransform::Create("List", view).Object().Add<InfiniteScroll>();
    list.itemPrototype =
        &RectOf(Template("Item", [](GameObject& item) { item.Add<RectTransform>(); }).Instantiate(&view));
    // Keyed by object, so an item used again replaces its former entry. The size of the map is
    // therefore the number of objects ever used.
    std::map<GameObject*, int> entries;
    list.onUpdateItem = [&](int entry, GameObject& item) { entries[&item] = entry; };
    int page = 0;
    scroll.pOnChangePage = [&](int settled) { page = settled; };
    Step();

    // Pages are 100 high and the list settles on the nearest: 260 goes to page 3, 240 to page 2
    // and 1480 to page 15. Pages below zero are valid too, so -130 goes to -1.
    for (const auto& [released, settled] : {std::pair{260, 3}, {240, 2}, {1480, 15}, {-130, -1}}) {
        RectOf(list).SetAnchoredPosition({0, released});
        Wait(1);
        EXPECT_EQ(page, settled);
        EXPECT_NEAR(RectOf(list).AnchoredPosition().y, settled * 100, 0.02f);
        // Still nine objects after a jump of more than ten pages: items are moved and not added.
        EXPECT_EQ(entries.size(), 9u);
        EXPECT_THAT(entries, testing::Contains(testing::Pair(testing::_, settled)));
        for (const auto& [item, entry] : entries)
            EXPECT_EQ(RectOf(*item).AnchoredPosition().y, entry * -100);
    }
}

TEST_F(WidgetTest, AFingerSlidesFromButtonToButtonOfItsOwnPad) {
    GameObject& pad = Pad(mCanvas, {}, {400, 100});
    pad.Add<SlidableButtonGroup>();
    std::string events;
    // The name is captured by value, because the callbacks outlive the temporary string passed in.
    // The log is shared by reference and keeps the order across the buttons.
    const auto listen = [&events](PadButton& button, const std::string& name) {
        button.onButtonDown = [&events, name] { events += "+" + name; };
        button.onButtonUp = [&events, name] { events += "-" + name; };
    };
    // All three sit side by side on one pad. The cross button does not answer to a finger that
    // slides onto it, so x never appears in the log, though b is let go on the way there.
    listen(Pad(pad, {-100, 0}).Add<SlidableButton>(), "a");
    listen(Pad(pad, {0, 0}).Add<SlidableButton>(), "b");
    listen(Pad(pad, {100, 0}).Add<SlidableCrossButton>(), "x");
    Step();

    FingerDown(Middle - Vec2{100, 0});
    // From a over b to x, then off the pad and back to b: sliding back in from outside presses b
    // again.
    for (const Vec2& offset : {Vec2{0, 0}, Vec2{100, 0}, Vec2{0, 300}, Vec2{0, 0}})
        FingerMove(Middle + offset);
    // A second finger on b adds no second press, and lifting the first does not release it. Only
    // the last finger to leave does.
    FingerDown(Middle, 1);
    FingerUp(Middle);
    EXPECT_EQ(events, "+a-a+b-b+b");
    FingerUp(Middle, 1);
    EXPECT_EQ(events, "+a-a+b-b+b-b");
}

TEST_F(WidgetTest, ADraggedElementGoesBackIntoAZoneOrAway) {
    GameObject& row = Pad(mCanvas, {}, {300, 100});
    row.Add<LayoutGroup>(LayoutGroup::Kind::Row);
    GameObject& zone = Pad(mCanvas, {0, 300}).Add<DropZone>().Object();
    GameObject& first = Pad(row, {});
    // A Ref becomes empty when its object is destroyed, which the last check relies on. A plain
    // reference would dangle there.
    const Ref<Draggable> dragged = &Pad(row, {}).Add<Draggable>();
    GameObject& last = Pad(row, {});
    Step();

    // Dropped where there is no zone, the element returns to its old place between its neighbours
    // and not to the end of the row.
    Drag(Middle, {320, 100});
    EXPECT_THAT(row.Children(), ElementsAre(&first, &dragged->Object(), &last));
    Step();
    // The second of three pads, each 100 wide, lies in the middle of the row, so Middle touches
    // the dragged one again.
    Drag(Middle, zone.Position());
    EXPECT_EQ(dragged->Object().Parent(), &zone);
    EXPECT_THAT(row.Children(), ElementsAre(&first, &last));

    // The callback destroys the contents of the zone while the drop is still being handled, which
    // the drag has to survive.
    dragged->pOnDropped = [&zone](Draggable&) {
        zone.DestroyChildren();
        return true;
    };
    Drag(zone.Position(), {320, 100});
    Step();
    EXPECT_FALSE(dragged);
}

// 23 entries in rows of five make five rows of 64, or 320 points in a window 200 high. The last
// one, index 22, is in column 2 of row 4, both counted from 0.
TEST_F(WidgetTest, AListScrollsToItsLastEntryAndOnlyATapChooses) {
    ListView& list =
        Layout::List(Box(mCanvas).Centered({338, 200}), ListGeometry::Grid(), "空です", Layout::FurnishCell);
    EXPECT_TRUE(Shows("空です"));
    std::vector<int> chosen;
    for (int i = 0; i < 23; ++i)
        list.Add<AssetButton>().SetCallback([&chosen, i] { chosen.push_back(i); });
    EXPECT_FALSE(Shows("空です"));
    EXPECT_EQ(list.pListContent->Height(), 5 * 64);
    EXPECT_EQ(list.Entries<AssetButton>().back()->Object().LocalPosition(), Vec2(2 * 64 + 34, -32 - 4 * 64));

    // Drags further than the 120 points that are hidden, so the list must stop at its end. The
    // drag begins on the cells but chooses none.
    Drag(Middle, Middle + Vec2{0, 300});
    Tap(list.Entries<AssetButton>().back()->Object().Position());
    EXPECT_THAT(chosen, ElementsAre(22));
    // A finger that wanders less than a drag on each axis still taps, though it has gone further on the diagonal.
    const Vec2 before = list.Entries<AssetButton>()[21]->Object().Position();
    // 8 points on each axis make about 11.3 on the diagonal.
    FingerDown(before);
    FingerMove(before + Vec2{8, 8});
    FingerUp(before + Vec2{8, 8});
    Step();
    EXPECT_THAT(chosen, ElementsAre(22, 21));
}

TEST_F(WidgetTest, AHeldCellDoesNothingOnceAScreenHasOpenedOverIt) {
    struct Case {
        const char* scene;
        Vec2 questionAt;
        bool liftTogether;
        int shorts;
    };
    auto& cell = Pad(mCanvas, {}).Add<LongPressButton>();
    int shorts = 0;
    cell.onShortPress = [&shorts] { ++shorts; };
    GameObject& question = Canvas::Create("Question", 1).Object();
    RectTransform& window = RectOf(Pad(question, {}));
    auto& ask = Pad(mCanvas, {0, 300}).Add<Button>();
    ask.pOnClick = [&question] { question.SetActive(true); };
    const Vec2 askAt = Middle + Vec2{0, 300};

    // A cell under a resting finger may fire on release only if nothing has opened over it. That
    // holds even when both fingers lift in the same frame, where the question opens just as the
    // cell is let go. A window 200 points away does not interfere.
    for (const Case& expected : {Case{"over the cell", {}, false, 0}, Case{"both lift in one frame", {}, true, 0},
                                 Case{"beside the cell", {0, -200}, false, 1}}) {
        shorts = 0;
        // The cases share their objects, so the question of the previous one is closed first.
        question.SetActive(false);
        window.SetAnchoredPosition(Middle + expected.questionAt);
        TapWhileResting(askAt, Middle, expected.liftTogether);
        EXPECT_TRUE(question.IsActiveSelf()) << expected.scene;
        EXPECT_EQ(shorts, expected.shorts) << expected.scene;
    }
}

} // namespace

} // namespace Deepcall::Testing
