/*
 * Moves items between the bag and a chest in the house through the exchange screen, and counts the
 * units on both sides. The grid pContainerTo shows the bag and pContainerFrom the chest; the Up
 * buttons store the selected item and the Down buttons take it back, whole or one unit at a time.
 * Until a cell is selected, the buttons are off.
 */
#include "town/TownTest.hpp"
#include "town/screens/CanvasItemExchanger.hpp"
#include "ui/items/ItemContainerSimple.hpp"
#include "ui/kit/ListView.hpp"
#include "ui/screens/CanvasItemDetail.hpp"
#include "ui/widgets/AssetButton.hpp"

namespace Deepcall::Testing {
namespace {

class ChestTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        // The chest's contents are found under the id of the chest item itself.
        const GameItemPtr chest =
            GameItem::CreateWithAddonNoStack(Master::Addon::Type::WoodenChest, 1, Data().GetHouseFloorContainer());
        mInside = Data().GetItemContainer(chest->id);
    }

    static CanvasItemExchanger& Chest() { return *Director().pCanvasItemExchanger; }
    void Select(ItemContainerSimple& grid_) { Press(grid_.pList->Entries<AssetButton>().front()->Object()); }

    std::int64_t Stored() const {
        std::int64_t units = 0;
        for (const GameItemPtr& item : mInside->GetItems())
            units += item->pStack;
        return units;
    }

    GameContainerPtr mInside;
};

TEST_F(ChestTest, StacksAndUnitsMoveBothWaysAndTheSelectionGoesOn) {
    Give(Res::Log, 5);
    Give(Res::Iron, 3);
    Chest().Show(mInside->id);
    EXPECT_FALSE(IsEnabled("Up") || IsEnabled("Down"));
    Select(*Chest().pContainerTo);
    Press("UpOne");
    EXPECT_EQ(Bags::Count(Res::Log), 4);
    Press("Up");
    // Needs no new selection: the press before stored the four logs left, and the selection went
    // on to the three iron. That makes 1 + 4 + 3 = 8 units in two stacks.
    Press("Up");
    EXPECT_EQ(Stored(), 8);
    EXPECT_EQ(mInside->pItemIds.size(), 2u);

    Select(*Chest().pContainerFrom);
    EXPECT_FALSE(IsEnabled("Up"));
    Press("DownOne");
    Press("Down");
    EXPECT_EQ(Bags::Count(Res::Log), 5);
    EXPECT_EQ(Stored(), 3);
}

TEST_F(ChestTest, MovingAnItemToWhereItIsNeitherLosesNorAddsUnits) {
    GameItem::CreateWithResourceNoStack(Res::Log, 48, mInside);
    Give(Res::Log, 5);
    Chest().Show(mInside->id);
    Select(*Chest().pContainerTo);
    // The first press brings the sum to 48 + 5 = 53; with the bag then empty, the other six may
    // not change it.
    for (const char* button : {"Up", "Up", "UpOne", "UpOne", "UpOne", "UpOne", "Up"}) {
        Press(button);
        EXPECT_EQ(Stored(), 53);
    }
}

TEST_F(ChestTest, AFullBagKeepsTheButtonsOff) {
    GameItem::CreateWithResourceNoStack(Res::Log, 5, mInside);
    FillBags(1);
    Chest().Show(mInside->id);
    Select(*Chest().pContainerFrom);
    EXPECT_FALSE(IsEnabled("Down") || IsEnabled("DownOne"));
}

TEST_F(ChestTest, AHeldCellShowsItsDetailOnceAndLetsItBeClosedWhileTheFingerRests) {
    Give(Res::Log, 5);
    Chest().Show(mInside->id);
    const GameObject& detail = Director().pCanvasItemDetail->Object();
    const Vec2 cell = Chest().pContainerTo->pList->Entries<AssetButton>().front()->Object().Position();
    FingerDown(cell, 1);
    Wait(0.5f);
    ASSERT_TRUE(detail.IsActiveSelf());
    Press("Close");
    // The finger stays down for as long again as it took to open the detail.
    Wait(0.5f);
    EXPECT_FALSE(detail.IsActiveSelf()) << "the finger still on the cell opens it again";
    FingerUp(cell, 1);
    Step();
    EXPECT_FALSE(detail.IsActiveSelf());
    EXPECT_TRUE(Chest().Object().IsActiveSelf());
}

TEST_F(ChestTest, HidingTheClosedScreenLeavesOtherPausesAlone) {
    Director().Pause();
    // The screen was not shown in this test, so it has no pause of its own to give back.
    Chest().Hide(false);
    EXPECT_EQ(Pauses(), 1);
}

} // namespace
} // namespace Deepcall::Testing
