/*
 * Checks the talk window: how fast a line is typed, what a tap does at each stage, and in which
 * order messages and callbacks follow one another. Time is counted in frames and taps are given as
 * screen points, since most of the window reacts to a touch wherever it lands. Questions are the
 * exception and wait for their buttons.
 */
#include "support/UiTest.hpp"

namespace Deepcall::Testing {
namespace {

using TalkTest = UiTest;
using Lines = CanvasTalk::Lines;

constexpr Vec2 Anywhere{320, 700};

// Even with a delay of 0 a frame adds no more than one character, so two frames show two. With the
// default delay three frames show only one.
TEST_F(TalkTest, TypesOneCharacterAFrameAtMost) {
    Talk().Message("あいう", "", {}, 0);
    Step(2);
    EXPECT_EQ(Talk().pText->pText, "あい");
    Press("Close");

    Talk().Message("あいう");
    Step(3);
    EXPECT_EQ(Talk().pText->pText, "あ");
    Press("Close");
}

// Four taps for two lines: the first completes line one, the second moves on, the third completes
// line two and the fourth closes. One speaker is given for two lines, so the second has none.
TEST_F(TalkTest, TapsFinishALineGoOnAndClose) {
    int closed = 0;
    Talk().Messages(
        Lines{"一行目の長い台詞です", "二行目"}, Lines{"店主"}, [&] { ++closed; }, 1);
    Tap(Anywhere);
    EXPECT_TRUE(Shows("一行目の長い台詞です"));
    EXPECT_TRUE(Shows("店主"));

    Tap(Anywhere);
    EXPECT_TRUE(Shows("一行目の長い台詞です")) << "the old line stays until the first character of the next";
    EXPECT_FALSE(Shows("店主"));
    // This tap lands on the text itself, which must not keep it from the window.
    Tap(RectOf(*Talk().pText).ScreenRect().Center());
    EXPECT_TRUE(Shows("二行目"));
    EXPECT_EQ(Pauses(), 1);

    Tap(Anywhere);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsTalking());
}

// C is asked for while A is open, B only when A closes. B still comes before C, since it belongs
// to the chain that A began, and the waiting messages share one pause.
TEST_F(TalkTest, AMessageFromOutsideWaitsForTheWholeChain) {
    int callbacks = 0;
    Talk().Message("A", "", [&] { Talk().Message("B", "", [&] { ++callbacks; }); });
    Talk().Message("C", "", [&] { ++callbacks; });
    EXPECT_EQ(Pauses(), 1);
    EXPECT_EQ(ReadMessages(), "A\nB\nC\n");
    EXPECT_EQ(callbacks, 2);
}

TEST_F(TalkTest, NoLinesAreOneEmptyLine) {
    Talk().Messages(Lines{}, Lines{});
    ReadMessages();
    EXPECT_FALSE(IsTalking());
}

TEST_F(TalkTest, OnlyAButtonEndsAQuestion) {
    std::string answer;
    Talk().MessageWithYesNo(
        "行く？", "", "行く", "やめる", [&] { answer = "yes"; }, [&] { answer = "no"; });
    // The first tap may complete the text, but none of the three may count as an answer.
    for (int tap = 0; tap < 3; ++tap)
        Tap(Anywhere);
    EXPECT_FALSE(FindControl("Close"));
    // Drops the sounds made so far, so that the check below hears only the press.
    TakeSounds();
    Press("やめる");
    EXPECT_EQ(answer, "no");
    EXPECT_THAT(TakeSounds(), IsEmpty()) << "a callback plays its own sound";
}

TEST_F(TalkTest, TheThirdOfferNeedsAnAdvertOrAPrice) {
    struct Case {
        bool advert;
        int price;
        const char* button;
    };
    for (const auto& [advert, price, button] :
         {Case{true, 0, "広告を見て確実に強化"}, Case{false, 20, "20"}, Case{false, 0, nullptr}}) {
        bool taken = false;
        Talk().MessagesWithEnhance({"鍛える？"}, "", advert, price, {}, {}, [&] { taken = true; });
        ReadMessages();
        // The third offer adds one control to the three that are there without it.
        EXPECT_EQ(Controls().size(), button ? 4u : 3u);
        Press(button ? button : "いいえ");
        EXPECT_EQ(taken, button != nullptr);
    }
}

} // namespace

} // namespace Deepcall::Testing
