#pragma once

#include "support/Game.hpp"
#include "support/StageTest.hpp"

namespace Deepcall::Testing {

/// A new game, with the opening read and the hero standing at home.
class GameTest : public TestOn<Game> {
protected:
    void SetUp() override { Start(); }

    /// Whatever a test has played, the next start must not take its save for a damaged one.
    void TearDown() override {
        TestOn::TearDown();
        EXPECT_TRUE(GameData::FromJson(Data().ToJson())) << "the state would not be loaded again";
    }
};

} // namespace Deepcall::Testing
