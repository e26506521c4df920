#pragma once

#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/Master.hpp"
#include "support/GameTest.hpp"
#include "ui/dialogs/CanvasTalk.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/items/ItemGrid.hpp"

namespace Deepcall::Testing {

using Category = GameItem::Category;
using Resource = Master::Resource::Type;
using Defines::EquipLayer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A new game with an empty bag. Whatever a test opens, it must close again.
class UiTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const GameItemPtr& item : Bag()->GetItems())
            Data().RemoveItem(item);
    }

    void TearDown() override {
        EXPECT_EQ(Pauses(), 0);
        GameTest::TearDown();
    }

    static CanvasControl& Hud() { return *Director().pCanvasControl; }
    static CanvasTalk& Talk() { return *Director().pCanvasTalk; }

    /// Reads on to a question and answers it; returns what was read.
    std::string Answer(std::string_view button) {
        std::string read = ReadMessages();
        Press(button);
        return read;
    }
};

} // namespace Deepcall::Testing
