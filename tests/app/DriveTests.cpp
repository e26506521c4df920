/*
 * Runs short drive scripts against a started game and checks what they leave behind. Each test
 * feeds its text through `play`, which hands the fixture itself to the script runner. The game's
 * state, the written files or the thrown error are then compared.
 */
#include "drive/Script.hpp"
#include "engine/base/Required.hpp"
#include "engine/storage/DurableFile.hpp"
#include "engine/storage/JsonValue.hpp"
#include "support/GameTest.hpp"

#include <sstream>

namespace Deepcall::Testing {
namespace {

class DriveTest : public GameTest {
protected:
    void play(const std::string& text) {
        std::istringstream script(text);
        Drive::RunScript(script, *this);
    }
};

TEST_F(DriveTest, AScriptWalksAndLeavesAPictureAndADump) {
    play(fmt::format("# To the west.\n\nwalk 47 66\nkey down 15\nshot {0}/home.png\ndump {0}/home.json\n",
                     DataFolder()));
    // The walk stops at 47 66, and the down key then carries the leader one cell further, since y
    // grows downwards.
    EXPECT_EQ(LeaderCell(), glm::ivec2(47, 67));
    EXPECT_EQ(Picture::Load(DataFolder() + "/home.png"), Screenshot());

    const auto dump = Required(Json::Value::Parse(DurableFile::Read(DataFolder() + "/home.json").value_or("")));
    EXPECT_EQ(dump.Find("pause")->text, "0");
    EXPECT_EQ(dump.Find("state")->Find("pGold")->text, "100");
    EXPECT_FALSE(dump.Find("controls")->children.empty());
}

TEST_F(DriveTest, AScriptGoesStraightToACellOfAFloor) {
    play("floor 5 18 19\nwait 2\n");
    EXPECT_EQ(Data().pFloor, 5);
    EXPECT_EQ(LeaderCell(), glm::ivec2(18, 19));
}

TEST_F(DriveTest, ABadLineIsReportedByItsNumber) {
    // A good line comes first, so the number 2 in the message shows that lines are counted and not
    // merely reported as the first.
    for (const std::string line :
         {"dance", "wait", "wait 0", "tap 1 x", "wait 1 2", "key tab 1", "press Nothing", "walk 500 500", "floor 5 18"})
        EXPECT_THAT([&] { play("wait 1\n" + line); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 2: ")))
            << line;
}

} // namespace
} // namespace Deepcall::Testing
