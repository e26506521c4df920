#pragma once

#include "support/Stage.hpp"

#include <gmock/gmock.h>

namespace Deepcall::Testing {

/// A test on a stage. It fails when an error was logged that it did not take.
template <class StageKind>
class TestOn : public testing::Test, public StageKind {
protected:
    void TearDown() override { EXPECT_THAT(this->TakeErrors(), testing::IsEmpty()); }
};

/// The engine with an empty scene.
using StageTest = TestOn<Stage>;

} // namespace Deepcall::Testing
