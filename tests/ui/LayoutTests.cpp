#include "content/CanvasOrder.hpp"
#include "drive/Script.hpp"
#include "engine/ui/Canvas.hpp"
#include "support/GameTest.hpp"
#include "ui/kit/Controls.hpp"
#include "ui/kit/Theme.hpp"

#include <fstream>
#include <sstream>

namespace Deepcall::Testing {
namespace {

/// How far a long name or a large number may shrink.
constexpr float SmallestDrawnFont = 16;

class LayoutTest : public TestOn<Game>, public testing::WithParamInterface<std::string> {
protected:
    void ExpectReadableTexts() const {
        for (const Canvas* canvas : Canvas::Sorted()) {
            if (canvas->pOrder < CanvasOrder::Hud)
                continue;
            for (const Text* text : canvas->Object().GetAllInChildren<Text>()) {
                if (!text->IsRunning() || text->pText.empty())
                    continue;
                EXPECT_TRUE(text->Fits()) << text->pText;
                EXPECT_GE(text->pFontSize, Theme::Small) << text->pText;
                EXPECT_GE(text->DrawnFontSize(), SmallestDrawnFont) << text->pText;
            }
        }
    }

    void ExpectLargeControls() const {
        for (const Control& control : Controls()) {
            const Vec2 size = RectOf(*control.object).Size();
            EXPECT_GE(std::min(size.x, size.y), Theme::TouchSize) << control.object->pName;
        }
    }
};

TEST_P(LayoutTest, EveryScreenIsReadableAndTouchableEmptyAndFull) {
    std::ifstream script(DEEPCALL_SCRIPTS "/" + GetParam() + ".drive");
    ASSERT_TRUE(script);
    Launch();
    for (std::string line; std::getline(script, line);) {
        SCOPED_TRACE(line);
        if (line.starts_with("shot ")) {
            ExpectReadableTexts();
            ExpectLargeControls();
        } else {
            std::istringstream command(line);
            Drive::RunScript(command, *this);
        }
    }
    EXPECT_EQ(Director().GetPauseCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, LayoutTest, testing::Values("screens", "town"),
                         [](const auto& script) { return script.param; });

} // namespace

} // namespace Deepcall::Testing
