#include "support/Showcase.hpp"
#include "support/UiTest.hpp"

#include <map>
#include <random>

namespace Deepcall::Testing {
namespace {

constexpr int Touches = 250;

/// The parameter is where the touches begin: a battle, or a screen in town.
class RandomTouchTest : public UiTest, public testing::WithParamInterface<const char*> {
protected:
    /// Each name is as likely as any other, or the cells of a grid would take nearly all the touches.
    void TouchAnything() {
        std::map<std::string, std::vector<Vec2>> points;
        for (const Control& control : Controls())
            points[control.object->pName].push_back(control.point);
        if (points.empty())
            return Step();
        const std::vector<Vec2>& namesakes = std::next(points.begin(), mDice() % points.size())->second;
        Tap(namesakes[mDice() % namesakes.size()]);
    }

    void BackOut() {
        for (const char* way : {"いいえ", "Back", "Close"}) {
            if (FindControl(way))
                return Press(way);
        }
        Step();
    }

private:
    std::mt19937 mDice{1};
};

TEST_P(RandomTouchTest, NoOrderOfTouchesLeavesTheWorldPaused) {
    Showcase::Crowd();
    Showcase::Open(GetParam());
    for (int touch = 0; touch < Touches; ++touch) {
        TouchAnything();
        if (Pauses() == 0 && Data().pFloor == 0)
            Showcase::Open(GetParam());
    }
    for (int attempt = 0; attempt < Touches && Pauses() > 0; ++attempt)
        BackOut();
}

INSTANTIATE_TEST_SUITE_P(From, RandomTouchTest,
                         testing::Values("Battle", "CanvasHeroEmploy", "CanvasQuestBoardMenu", "CanvasMemoryBook"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Deepcall::Testing
