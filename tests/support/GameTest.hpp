#pragma once

#include "support/Game.hpp"
#include "support/StageTest.hpp"

namespace Deepcall::Testing {

/// A new game, with the opening read and the hero standing at home.
class GameTest : public TestOn<Game> {
protected:
    void SetUp() override { Start(); }
};

} // namespace Deepcall::Testing
