/*
 * Drives the game with simulated fingers and checks who reacts to a touch: the steering, the HUD,
 * a farm plot or the plain tap. Tests place items on the house floor, touch the screen and then
 * read the direction, the view mode or the canvas shown. The fixture counts plain taps after each
 * frame, so a test can also prove that something else took the touch. One test uses the same floor
 * setup to check the drawing order of a hero and a chest.
 */
#include "support/GameTest.hpp"

#include "core/services/InputController.hpp"
#include "creatures/heroes/Hero.hpp"
#include "engine/render/Camera.hpp"
#include "masterdata/Plant.hpp"
#include "town/screens/CanvasFarmCollect.hpp"
#include "town/screens/CanvasFarmPlant.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "world/home/Lockdowns.hpp"
#include "world/home/SortTarget.hpp"

namespace Deepcall::Testing {
namespace {

using enum Defines::Direction;
using ViewMode = CanvasControl::ViewMode;

// A screen point on the open field, from which steering is accepted. Screen y grows upwards, so a
// negative offset steers down.
constexpr Vec2 Field{320, 700};

class InputTest : public GameTest {
protected:
    InputTest() {
        // Sampled after each frame, since a click has to be caught in the frame that reports it.
        pAfterFrame = [this] { mTaps += Director().pInputController->IsClick(); };
    }

    static Defines::Direction direction() { return Director().pInputController->GetDirection(); }
    static CanvasControl& hud() { return *Director().pCanvasControl; }

    // Goes through the camera, so the touch lands on the cell wherever the view stands.
    void tapCell(glm::ivec2 cell) { Tap(Director().pCamera->WorldToScreen(CellCenter(cell))); }

    // Only addons and resources are supported: a kind that is not an addon is created as a
    // resource. The location is set after creation, so tests that need the floor objects built
    // call ReloadFloor afterwards.
    static GameItemPtr place(Master::Item::Kind kind, glm::ivec2 cell) {
        const GameContainerPtr floor = Data().GetHouseFloorContainer();
        GameItemPtr item = kind.category == GameItem::Category::Addon
                               ? GameItem::CreateWithAddonNoStack(kind.model, 1, floor)
                               : GameItem::CreateWithResourceNoStack(kind.model, 1, floor);
        item->pLocation = {cell.x, cell.y, 0};
        return item;
    }

    int mTaps = 0;
};

TEST_F(InputTest, AShortTouchTapsAndALongerOneSteers) {
    // Six pixels still count as a tap, while the move of about twenty below steers.
    Drag(Field, Field + Vec2{6, 0});
    EXPECT_EQ(mTaps, 1);

    FingerDown(Field);
    FingerMove(Field + Vec2{-20, 5});
    EXPECT_EQ(direction(), Left);
    // A resting finger keeps steering; no new movement is needed.
    Step(5);
    EXPECT_EQ(direction(), Left);
    // The larger offset decides the axis: 100 down outweighs 20 to the left.
    FingerMove(Field + Vec2{-20, -100});
    EXPECT_EQ(direction(), Down);
    FingerUp(Field);
    EXPECT_EQ(direction(), None);
    EXPECT_EQ(mTaps, 1);
}

TEST_F(InputTest, OnlyAFreshFingerOnTheRunningFieldIsFollowed) {
    FingerDown({320, 5});
    FingerMove(Field);
    EXPECT_EQ(direction(), None) << "began on the shortcut bar";
    FingerUp(Field);

    FingerDown(Field);
    // The last argument tells the fingers apart. Lifting the first one does not hand the steering
    // to the second, however far that moves.
    FingerDown(Field + Vec2{50, 0}, 1);
    FingerMove(Field + Vec2{0, 40});
    FingerUp(Field);
    FingerMove(Field + Vec2{150, 0}, 1);
    EXPECT_EQ(direction(), None) << "came down second";
    FingerUp(Field, 1);

    FingerDown(Field);
    Director().Pause();
    // One frame has to run while paused for the controller to notice the pause.
    Step();
    Director().Resume();
    FingerMove(Field + Vec2{80, 0});
    EXPECT_EQ(direction(), None) << "was down during a pause";
}

TEST_F(InputTest, ATouchedOrnamentIsDescribedUntilTheGroundIsTouched) {
    const glm::ivec2 cell = LeaderCell() + glm::ivec2{2, -1};
    place(Master::Resource::Type::Honey, cell);
    tapCell(cell);
    EXPECT_EQ(hud().GetViewMode(), ViewMode::NormalDetail);
    // The ornament took the touch, so it does not count as a plain tap.
    EXPECT_EQ(mTaps, 0);
    Wait(1);
    tapCell(cell + glm::ivec2{-1, 0});
    EXPECT_EQ(hud().GetViewMode(), ViewMode::Normal);
}

TEST_F(InputTest, APlotOpensForPlantingThenRipensInViewAndOpensForTheHarvest) {
    const glm::ivec2 cell = LeaderCell() + glm::ivec2{2, -1};
    place(Master::Addon::Type::Farm, cell);
    Director().pLockdowns->ReloadFloor();
    tapCell(cell);
    ASSERT_TRUE(Director().pCanvasFarmPlant->IsShown());
    Director().pCanvasFarmPlant->Hide();

    // A reference into the stored data, so the writes below change the real plot. It is left one
    // point short of ripe, with the timer set so that growth happens during the wait.
    FarmGrow& farm = *Data().GetFarm(cell.x, cell.y);
    farm.pPlantType = 0;
    farm.pGrowCount = Master::Plant::GrowPoints[0] - 1;
    farm.pFieldUpdateTime = 1799.9f;
    Wait(1);
    EXPECT_EQ(Scene::Find("GrowedPlant")->Get<SpriteRenderer>()->pSprite,
              Master::Plant::LoadSprite(Master::Plant::Type{0}));
    tapCell(cell);
    EXPECT_TRUE(Director().pCanvasFarmCollect->IsShown());
    // Both touches were taken by the plot.
    EXPECT_EQ(mTaps, 0);
}

TEST_F(InputTest, AHeroWhoWalksPastAChestGoesFromBehindItToBeforeIt) {
    place(Master::Addon::Type::WoodenChest, LeaderCell() + glm::ivec2{2, 1});
    Director().pLockdowns->ReloadFloor();
    // A target is ordered through its sprite renderer if it has one, otherwise through its sorting
    // group.
    const auto orderOf = [](const SortTarget& target) {
        return target.pSpriteRenderer ? target.pSpriteRenderer->pSortingOrder : target.pSortingGroup->pSortingOrder;
    };
    const SortTarget& hero = *Leader().Object().Get<SortTarget>();
    const SortTarget& chest = *Director().pLockdowns->pSortTargets.at(0);
    // Cell rows grow downwards, so the chest one row further down is drawn over the hero. After
    // walking two rows down he is below it and drawn over it. The two columns between them keep
    // his path free.
    Step();
    EXPECT_LT(orderOf(hero), orderOf(chest));
    WalkTo(LeaderCell() + glm::ivec2{0, 2});
    EXPECT_GT(orderOf(hero), orderOf(chest));
}

TEST_F(InputTest, WhileEditingAWallIsTouchedAboveItsCell) {
    const glm::ivec2 cell = LeaderCell() + glm::ivec2{2, -1};
    place(Master::Addon::Type::WallStone, cell);
    hud().SetViewMode(ViewMode::Edit, 0);
    tapCell(cell);
    EXPECT_EQ(hud().GetViewMode(), ViewMode::Edit);
    // Two rows up selects the wall, although its own cell did not.
    tapCell(cell + glm::ivec2{0, -2});
    EXPECT_EQ(hud().GetViewMode(), ViewMode::EditDetail);
}

} // namespace
} // namespace Deepcall::Testing
