/*
 * Exercises the player's home by touch and by direct calls: placing, joining, using and collecting
 * pieces. A piece lives twice, as an item in the house floor container and as a view in Lockdowns,
 * and the tests compare the two after each kind of change. Build() places a piece directly, while
 * Edit(), FirstOfStrip() and Drag() take the player's way through the edit strip. EnterFloor(0) is
 * used where the views must be rebuilt from the data alone.
 */
#include "world/WorldTest.hpp"

#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "masterdata/Plant.hpp"
#include "town/screens/CanvasCooking.hpp"
#include "town/screens/CanvasItemExchanger.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/screens/CanvasMemoryBook.hpp"
#include "ui/widgets/AssetButton.hpp"
#include "ui/widgets/Draggable.hpp"
#include "world/home/CanvasModeEdit.hpp"
#include "world/home/LockdownWall.hpp"
#include "world/home/Lockdowns.hpp"
#include "world/home/PlacedItem.hpp"
#include "world/objects/FieldTrees.hpp"

namespace Deepcall::Testing {
namespace {

using Addon = Master::Addon::Type;
using ViewMode = CanvasControl::ViewMode;
using enum Addon;

class HomeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Data().pFieldLevel = 5;
        // The leader stands three rows below (42, 64), the cell that most tests build on, so that
        // it is in view for taps and drags.
        Put({42, 67});
        Step(2);
    }

    static Lockdowns& Views() { return *Director().pLockdowns; }
    static CanvasModeEdit& Strip() { return *Director().pCanvasModeEdit; }
    static GameItemList Placed() { return Data().GetHouseFloorContainer()->GetItems(); }
    // The result holds for the camera as it stands now, so it must be taken again once the view
    // has moved.
    static Vec2 OnScreen(Cell cell_) { return Director().pCamera->WorldToScreen(CellCenter(cell_)); }
    static bool IsSolid(Cell cell_) { return Physics::OverlapBox(CellCenter(cell_), {0.5f, 0.5f}, Mask::Solid); }
    // Two calls for the same type make two items and therefore two cells in the strip; a count
    // above 1 makes one stack.
    static GameItemPtr Give(Addon type_, int count_ = 1) {
        return GameItem::CreateWithAddonNoStack(type_, count_, Bag());
    }

    static GameItemPtr Build(Addon type_, Cell cell_) {
        PlacedItem::Place(Give(type_), cell_);
        // Relies on the newest piece being last in the container. The placed item is returned
        // rather than the one given, since placing from a stack splits a piece off.
        return Placed().back();
    }

    /// The cells of a piece's face and four quarters.
    static std::string LookOf(Cell cell_) {
        // Views are indexed row by row, so with a map width of 100 the cell (40, 62) is entry
        // 6240. The at() call throws if no wall or fence stands there.
        const LockdownWall& wall = *Views().pWallMap.at(cell_.x + cell_.y * Map().GetMapXnum());
        std::string look;
        for (const auto& part :
             {wall.pSpriteWall, wall.pSpriteCeil1, wall.pSpriteCeil2, wall.pSpriteCeil3, wall.pSpriteCeil4}) {
            // Parts a piece lacks are skipped, which is why a fence yields four words and a wall
            // five. A sprite name without an underscore is kept whole, because npos + 1 wraps
            // round to 0.
            if (part)
                look += (look.empty() ? "" : " ") + part->pSprite->name.substr(part->pSprite->name.find('_') + 1);
        }
        return look;
    }

    // The view mode must change first, since the tabs belong to the strip. FirstOfStrip() throws
    // while the strip is empty.
    void Edit(std::string_view tab_) {
        Director().pCanvasControl->SetViewMode(ViewMode::Edit);
        Press(tab_);
    }
    static Vec2 FirstOfStrip() { return All<Draggable>().at(0)->Object().Position(); }
};

TEST_F(HomeTest, EveryKindIsPlacedAndCollectedByTouch) {
    const Cell cell{42, 64};
    for (const Addon type : Master::Addon::Orders) {
        SCOPED_TRACE(Master::Addon::Names[type]);
        const GameItemPtr item = Give(type);
        const auto category = Master::Addon::Categories[type];
        using enum Master::Addon::Category;
        // The categories not named here, short walls among them, share the wall tab.
        Edit(category == Container ? "収納" : category == Floor ? "床" : category == Other ? "その他" : "壁");
        // Counted before the drag, so that a sprite left over after collecting shows up as a
        // surplus.
        const int objects = static_cast<int>(All<SpriteRenderer>().size());
        Drag(FirstOfStrip(), OnScreen(cell));
        ASSERT_EQ(Placed().size(), 1u);
        EXPECT_EQ(PlacedItem::GetCell(*Placed().front()), cell);
        EXPECT_EQ(IsSolid(cell), !Master::Addon::Passable[type]);
        EXPECT_TRUE(All<Draggable>().empty());

        // A wall is tapped one cell higher than it stands, the other pieces on their own cell.
        Tap(OnScreen(category == Wall || category == WallShort ? cell - Cell(0, 1) : cell));
        EXPECT_TRUE(Shows(item->GetName()));
        Press("回収");
        EXPECT_TRUE(Placed().empty());
        EXPECT_FALSE(IsSolid(cell));
        EXPECT_TRUE(Views().pSortTargets.empty());
        EXPECT_LE(static_cast<int>(All<SpriteRenderer>().size()), objects);
        ASSERT_EQ(All<Draggable>().size(), 1u);
        // Without this the old type would still be in the strip, and the next round could drag it
        // instead of its own.
        Data().RemoveItem(Data().FindItemInBag(GameItem::Category::Addon, type));
    }
}

TEST_F(HomeTest, ARefusedOrInterruptedDragPutsTheCellBackAndFreesTheLeader) {
    Build(Bed, {42, 64});
    const GameItemPtr walls = Give(WallStone, 5);
    Edit("壁");
    const Vec2 slot = FirstOfStrip();
    // The bed already holds this cell, so the wall goes back to its slot and the stack stays at 5.
    Drag(slot, OnScreen({42, 64}));
    EXPECT_EQ(FirstOfStrip(), slot);
    EXPECT_EQ(walls->pStack, 5);

    FingerDown(slot);
    FingerMove(OnScreen({43, 64}));
    EXPECT_TRUE(Strip().IsDragging());
    // The mode changes while the finger is still down. Letting go afterwards must place nothing,
    // which the later counts prove: one further drag leaves 4 in the stack and 2 pieces placed.
    Director().pCanvasControl->SetViewMode(ViewMode::Normal);
    FingerUp(OnScreen({43, 64}));
    EXPECT_FALSE(Strip().IsDragging());

    Edit("壁");
    EXPECT_EQ(All<Draggable>().size(), 1u);
    Drag(slot, OnScreen({43, 64}));
    EXPECT_EQ(walls->pStack, 4);
    EXPECT_EQ(Placed().size(), 2u);
}

TEST_F(HomeTest, TwoFingersInTheStripEachPlaceTheirOwnPiece) {
    Give(FloorWood);
    Give(FloorTile);
    Edit("床");
    const auto cells = All<Draggable>();
    ASSERT_EQ(cells.size(), 2u);
    const Vec2 woodSlot = cells[0]->Object().Position();
    const Vec2 tileSlot = cells[1]->Object().Position();
    // The first round lifts finger 0 first and the second finger 1. The slots are measured once,
    // so the second round also needs the collected pieces to return to the strip in the same
    // order.
    for (const auto& [first, second] : {std::pair(0, 1), {1, 0}}) {
        SCOPED_TRACE(first);
        // Wood goes to (42, 64), tile to (43, 64); then both come back for the other finger to lift first.
        const std::array<Vec2, 2> slots{woodSlot, tileSlot};
        const std::array<Vec2, 2> targets{OnScreen({42, 64}), OnScreen({43, 64})};
        FingerDown(slots[0], 0);
        FingerDown(slots[1], 1);
        // The moves alternate in fifths of the way, so both drags are under way at once and a
        // state shared between the fingers would mix them up.
        for (int step = 1; step <= 5; ++step) {
            for (int finger : {0, 1})
                FingerMove(Lerp(slots[finger], targets[finger], step / 5.0f), finger);
        }
        FingerUp(targets[first], first);
        EXPECT_TRUE(Strip().IsDragging()) << "the other finger still drags";
        FingerUp(targets[second], second);
        EXPECT_FALSE(Strip().IsDragging());
        std::vector<std::pair<int, Cell>> placed;
        for (const GameItemPtr& item : Placed())
            placed.emplace_back(item->pModel, PlacedItem::GetCell(*item));
        EXPECT_THAT(placed, testing::UnorderedElementsAre(std::pair(static_cast<int>(FloorWood), Cell(42, 64)),
                                                          std::pair(static_cast<int>(FloorTile), Cell(43, 64))));
        EXPECT_TRUE(All<Draggable>().empty());

        for (const Cell& cell : {Cell(42, 64), Cell(43, 64)}) {
            Tap(OnScreen(cell));
            Press("回収");
        }
        ASSERT_EQ(All<Draggable>().size(), 2u);
    }
}

TEST_F(HomeTest, ThePageButtonsFollowEveryRefresh) {
    const auto buttons = [] {
        return std::pair(Strip().pButtonPrev->pInteractable, Strip().pButtonNext->pInteractable);
    };
    Edit("壁");
    const int perPage = static_cast<int>(Strip().pListContent->Width() / CanvasModeEdit::CellPitch);
    // The loop includes perPage itself and so gives one item too many for a page: if 8 cells fit,
    // 9 are made and the ninth lands alone on page two. As these are floor pieces, the wall tab
    // still has no second page.
    for (int count = 0; count <= perPage; ++count)
        Give(FloorWood);
    EXPECT_EQ(buttons(), std::pair(false, false));
    Press("床");
    EXPECT_EQ(buttons(), std::pair(false, true));
    Press("NextPage");
    EXPECT_EQ(buttons(), std::pair(true, false));

    // This drags the sole item of the second page, so the strip has to step back to the first,
    // which is now full and the last one.
    Drag(FirstOfStrip(), OnScreen({42, 64}));
    EXPECT_EQ(std::ssize(All<Draggable>()), perPage) << "the emptied page gives way to the one before";
    EXPECT_EQ(buttons(), std::pair(false, false));
}

TEST_F(HomeTest, OnlyOtherItemsAreTestedAgainstTheWholeArea) {
    const GameItem& kitchen = *Give(Kitchen);
    Build(Bed, {40, 63});
    Build(FloorTile, {44, 64});
    Build(WallStone, {42, 62});
    Director().pFieldTrees->Add(38, 67);
    // The kitchen also covers the cell up and to the left of its own. At (41, 64) it would reach
    // the bed at (40, 63) and is refused. At (43, 63) it reaches the wall at (42, 62) and is still
    // allowed, as a wall counts against the kitchen's own cell only. The floor tile at (44, 64)
    // doesn't block at all.
    const std::pair<Cell, bool> cases[]{{{41, 64}, false}, {{42, 64}, true},  {{44, 64}, true},  {{42, 62}, false},
                                        {{43, 63}, true},  {{39, 66}, false}, {{28, 71}, false}, {{100, 50}, false},
                                        {{52, 6}, false},  {{10, 83}, false}, {{-1, 50}, false}};
    for (const auto& [cell, allowed] : cases)
        EXPECT_EQ(PlacedItem::CanPlace(kitchen, cell), allowed) << cell.x << ", " << cell.y;
    const auto& reserved = Map().GetLayerWithName("cant_lockdown")->pTiles.front();
    EXPECT_FALSE(PlacedItem::CanPlace(kitchen, {reserved.pXLoc, reserved.pYLoc}));
}

TEST_F(HomeTest, WallsJoinTheirOwnKindAndPartAgain) {
    Build(WallStone, {40, 62});
    Build(WallStone, {42, 62});
    const GameItemPtr middle = Build(WallStone, {41, 62});
    Build(WallBrick, {43, 62});
    // The numbers are the quarters: 1 and 2 on top, 3 and 4 below, odd ones on the left. The left
    // end therefore has edges at 1 and 3 and is joined at 2 and 4. The brick at (43, 62) is
    // another kind, so (42, 62) ends there.
    EXPECT_EQ(LookOf({40, 62}), "L ED1 TB2 ED3 TB4");
    EXPECT_EQ(LookOf({41, 62}), "C TB1 TB2 TB3 TB4");
    EXPECT_EQ(LookOf({42, 62}), "R TB1 ED2 TB3 ED4");
    Build(WallStone, {40, 63});
    // With neighbours to the right and below but none on the diagonal, quarter 4 is a corner; the
    // piece at (41, 63) then fills it to FL4.
    EXPECT_EQ(LookOf({40, 62}), "L ED1 TB2 LR3 CN4");
    Build(WallStone, {41, 63});
    EXPECT_EQ(LookOf({40, 62}), "L ED1 TB2 LR3 FL4");

    // The stack in the bag lets the collected wall merge into it, so the piece's own item may
    // vanish while its neighbours still have to be redrawn.
    Give(WallStone, 3);
    PlacedItem::TakeBack(middle);
    EXPECT_EQ(LookOf({42, 62}), "S ED1 ED2 ED3 ED4") << "also when the piece merges into a stack";

    for (const int x : {40, 41}) {
        Build(WallStoneShort, {x, 65});
        // Adding 24 turns 40 and 41 into rows 64 and 65, so the fence runs downwards while the
        // short walls run sideways.
        Build(FenceWood, {44, x + 24});
    }
    // In a map 100 cells wide these two have the neighbouring indices 1099 and 1100, though they
    // stand at opposite sides.
    Build(WallBone, {99, 10});
    Build(WallBone, {0, 11});
    EnterFloor(0);
    EXPECT_EQ(LookOf({41, 65}), "RS TB1 ED2 TB3 ED4");
    EXPECT_EQ(LookOf({44, 64}), "ED1 ED2 LR3 LR4");
    EXPECT_EQ(LookOf({99, 10}), "S ED1 ED2 ED3 ED4") << "nothing joins round the map's side";
}

TEST_F(HomeTest, ADraggedWallOfEitherHeightShowsTheCellsOfALonePiece) {
    const auto cellName = [](const Image& image) {
        return image.pSprite->name.substr(image.pSprite->name.find('_') + 1);
    };
    for (const Addon type : {WallBrick, WallBrickShort}) {
        const GameItemPtr wall = Give(type);
        Edit("壁");
        const AssetButton& cell = *Strip().pListContent->Object().GetAllInChildren<AssetButton>().at(0);
        const Vec2 slot = cell.Object().Position();
        FingerDown(slot);
        FingerMove(OnScreen({43, 64}));
        std::string look = cellName(*cell.pImageAddonWall);
        const auto& quarters = type == WallBrick ? cell.pImageAddonCeil : cell.pImageAddonCeilShort;
        for (const Ref<Image>& quarter : quarters) {
            EXPECT_TRUE(quarter->IsRunning());
            look += " " + cellName(*quarter);
        }
        EXPECT_TRUE(cell.pImageAddonWall->IsRunning());
        EXPECT_EQ(look, "S ED1 ED2 ED3 ED4") << (type == WallBrick ? "wall" : "short wall");
        // Letting go over the slot places nothing, so the wall can be removed from the bag before
        // the next type.
        FingerUp(slot);
        Data().RemoveItem(wall);
    }
}

TEST_F(HomeTest, FurnitureOpensItsScreenFromAnyOfItsCells) {
    const std::pair<Addon, MenuScreen*> cases[]{{WoodenChest, Director().pCanvasItemExchanger},
                                                {Kitchen, Director().pCanvasCooking},
                                                {MemoryBook, Director().pCanvasMemoryBook}};
    Build(FloorTile, {42, 64});
    for (const auto& [type, screen] : cases) {
        const GameItemPtr item = Build(type, {42, 64});
        // The chest fills a single cell, so (41, 63) is empty and gives 0. The kitchen and the
        // memory book reach that far and answer with their own id.
        EXPECT_EQ(Views().HitTest(CellCenter({41, 63})), type == WoodenChest ? 0 : item->id);
        EXPECT_EQ(IsSolid({41, 64}), type != WoodenChest);
        Put({42, 66});
        HoldKey(Key::Up, 40);
        Tap({320, 400});
        Step();
        EXPECT_TRUE(screen->IsShown());
        screen->Hide();
        PlacedItem::TakeBack(item);
    }
}

TEST_F(HomeTest, SleepHealsTheWholePartyAndBringsTheMorning) {
    const Hero& witch = Hire(Master::Hero::Job::Witch, 5);
    witch.pStatus->pHp = witch.pStatus->pMp = 1;
    Data().pFieldUpdateTime = 1400;
    Views().Use(Build(Bed, {42, 64})->id);
    EXPECT_THAT(Settle(), testing::HasSubstr("体力が回復した"));
    EXPECT_EQ(witch.pStatus->pHp, witch.pStatus->pMaxHp);
    EXPECT_EQ(witch.pStatus->pMp, witch.pStatus->pMaxMp);
    // Compared with 1 and not with 0, because the clock may run on a little while the scene
    // settles.
    EXPECT_LT(Data().pFieldUpdateTime, 1);
}

TEST_F(HomeTest, ACollectedPlotLosesItsCropButOnlyWhenABagHasRoom) {
    const GameItemPtr plot = Build(Farm, {42, 64});
    Data().GetAndCreateFarm(42, 64)->pPlantType = static_cast<int>(Master::Plant::Type::Tomato);
    Data().GetFarm(42, 64)->pIsComplete = true;
    // The crop was written straight into the data, so the floor is entered again to have its
    // sprite built.
    EnterFloor(0);
    EXPECT_EQ(Scene::Find("farm_42_64")->FirstChild()->Get<SpriteRenderer>()->pSprite,
              Master::Plant::LoadSprite(Master::Plant::Type::Tomato));

    FillBags();
    Director().pCanvasControl->SetViewMode(ViewMode::EditDetail, plot->id);
    Press("回収");
    EXPECT_THAT(FeedLines(), testing::Contains("バッグが一杯で撤去できませんでした"));
    EXPECT_TRUE(Data().GetFarm(42, 64));
    // Frees one slot. The refused attempt has left the detail view open, so the same button can be
    // pressed again.
    Data().RemoveItem(Bag()->GetItems().back());
    Press("回収");
    EXPECT_FALSE(Data().GetFarm(42, 64));
    EXPECT_FALSE(Scene::Find("farm_42_64"));
}

TEST_F(HomeTest, AMovedChestKeepsItsContents) {
    const GameItemPtr chest = Build(WoodenChest, {42, 64});
    // The contents hang on the chest's id and not on its place, so collecting and placing must
    // both keep that id.
    GameItem::CreateWithResource(Resource::Iron, 3, {Data().GetItemContainer(chest->id)});
    PlacedItem::TakeBack(chest);
    Edit("収納");
    Drag(FirstOfStrip(), OnScreen({40, 63}));
    EXPECT_EQ(Views().HitTest(CellCenter({40, 63})), chest->id);
    EXPECT_EQ(Data().GetItemContainer(chest->id)->GetItems().at(0)->pStack, 3);
}

TEST_F(HomeTest, AnOrnamentIsRemovedFromItsDescription) {
    const GameItemPtr ornament =
        GameItem::CreateWithEquip(GameItem::Category::Helm, 0, Data().GetHouseFloorContainer());
    // An ornament is no addon, so its cell is written by hand and its view added directly instead
    // of through PlacedItem.
    ornament->pLocation = {42, 64, 0};
    Views().AddLockdown(ornament);
    Tap(OnScreen({42, 64}));
    Press("撤去");
    EXPECT_EQ(ornament->pContainerId, Bag()->id);
    EXPECT_FALSE(IsSolid({42, 64}));
    EXPECT_FALSE(FindControl("撤去"));
}

TEST_F(HomeTest, TheViewStaysOverTheMapEvenAtItsEdges) {
    const Rect map{{0, 0}, Vec2(Map().GetMapXnum(), Map().GetMapYnum())};
    // The cells lie near the bottom, left and right edges, where a view centred on the leader
    // would reach past the map.
    for (const Cell& cell : {Cell{50, 92}, Cell{2, 9}, Cell{97, 9}}) {
        Put(cell);
        Step();
        EXPECT_TRUE(map.Contains(Director().GetScreenTopLeft()));
        EXPECT_TRUE(map.Contains(Director().GetScreenBottomRight()));
    }
}

TEST_F(HomeTest, AVisitedHomeSkipsWhatMakesNoSense) {
    Director().pIsOtherMap = true;
    // Three rows survive: 53, the 250 at (42, 62) and the row at (44, 62). Model 55 comes second
    // to a cell that 53 already holds. Others fail on one field, such as "4x" as a coordinate, x
    // 100 beyond the side, or 99999999999, which no 32-bit int can hold; 2000000000 does fit and
    // so has to be caught by a range check.
    Views().ReloadWith({{"4", "53", "1", "40", "62"},
                        {"4", "55", "1", "40", "62"},
                        {"4", "250", "1", "42", "62"},
                        {"4", "250", "1", "4x", "62"},
                        {"4", "250", "1", "100", "62"},
                        {"4", "250", "1", "41", "-1"},
                        {"4", "250", "-1", "41", "62"},
                        {"4", "450", "1", "41", "62"},
                        {"4", "-1", "1", "41", "62"},
                        {"4", "70", "1", "41", "62"},
                        {"1", "2000000000", "1", "41", "62"},
                        {"1", "-2000000000", "1", "41", "62"},
                        {"10", "0", "1", "41", "62"},
                        {"3", "250", "1", "41", "62"},
                        {"4", "99999999999", "1", "41", "62"},
                        {"6", "0", "1", "44", "62", "1", "0", "1", {"3"}, {"1"}, {"250"}},
                        {"6", "0", "1", "45", "62", "1", "0", "1", {"3"}, {"1"}, {"2.5"}}});
    Step();
    EXPECT_EQ(Views().pSortTargets.size(), 3u);
    EXPECT_EQ(Views().pCeilMap.begin()->second, 53);
    EXPECT_EQ(Views().HitTest(CellCenter({42, 62})), 0) << "a visitor uses nothing";
}

} // namespace
} // namespace Deepcall::Testing
