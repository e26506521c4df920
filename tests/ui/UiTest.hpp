/*
 * Gives the interface tests a common start, a common check at the end, and short ways to hand out
 * items and work the controls. The bag is emptied after the game has started, so its contents are
 * those the test puts there. The helpers go through the running game's director and data, which is
 * why they cannot be used before SetUp.
 */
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
        // A screen left open still holds its pause, so this catches a test that did not close up,
        // before the base takes the game down.
        EXPECT_EQ(Pauses(), 0);
        GameTest::TearDown();
    }

    static int Pauses() { return Director().GetPauseCount(); }
    static CanvasControl& Hud() { return *Director().pCanvasControl; }
    static CanvasTalk& Talk() { return *Director().pCanvasTalk; }
    static GameContainerPtr Bag() { return Data().GetBagContainers().front(); }
    static std::int64_t CountOf(Resource type) { return Data().TotalItemInBag(Category::Resource, type); }

    static GameItemPtr Give(Resource type, std::int64_t count = 1) {
        return GameItem::CreateWithResourceNoStack(type, count, Bag());
    }
    static GameItemPtr Give(Master::Item::Kind piece) {
        return GameItem::CreateWithEquip(piece.category, piece.model, Bag());
    }
    // Uses full stacks, so that further stones find no room in an existing one either. Only the
    // first bag is filled.
    static void FillBag() {
        while (!Bag()->IsFull())
            Give(Resource::Stone, Master::Resource::Stacknum[Resource::Stone]);
    }

    void Descend() {
        JumpTo(1, Master::GetTransPointX(1), Master::GetTransPointY(1));
        Settle();
    }

    static Hero& Recruit(Master::Hero::Job job, int level = 1) { return *Director().pParty->Add(job, level); }

    // False both for a control that is missing and for one that is shown but disabled. Use
    // FindControl where the difference matters.
    bool CanPress(std::string_view name) const {
        const auto control = FindControl(name);
        return control && control->enabled;
    }

    /// Reads on to a question and answers it; returns what was read.
    std::string Answer(std::string_view button) {
        const std::string read = ReadMessages();
        Press(button);
        return read;
    }
};

} // namespace Deepcall::Testing
