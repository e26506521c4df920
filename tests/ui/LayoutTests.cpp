/*
 * Plays each named script line by line in a launched game and checks the layout wherever the
 * script has a shot line, instead of passing that line on.
 */
#include "drive/Script.hpp"
#include "support/GameTest.hpp"
#include "support/LayoutCheck.hpp"

#include <fstream>
#include <sstream>

namespace Deepcall::Testing {
namespace {

class LayoutTest : public TestOn<Game>, public testing::WithParamInterface<std::string> {};

TEST_P(LayoutTest, EveryScreenIsReadableAndTouchableEmptyAndFull) {
    std::ifstream script(DEEPCALL_SCRIPTS "/" + GetParam() + ".drive");
    ASSERT_TRUE(script);
    Launch();
    for (std::string line; std::getline(script, line);) {
        SCOPED_TRACE(line);
        if (line.starts_with("shot ")) {
            ExpectSoundLayout(*this);
        } else {
            std::istringstream command(line);
            Drive::RunScript(command, *this);
        }
    }
    // An open screen would still hold a pause, so a script must close what it opens.
    EXPECT_EQ(Pauses(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, LayoutTest, testing::Values("screens", "town"),
                         [](const auto& script) { return script.param; });

} // namespace

} // namespace Deepcall::Testing
