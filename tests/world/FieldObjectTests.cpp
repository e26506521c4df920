/*
 * Covers what stands or lies on the map, from the tap on a stone, tree or chest to the loot on the
 * ground and in the bag. An item on the ground belongs to the ground container and is shown by a
 * Drop. Picking it up moves the item to a bag, and a change of map discards what is still lying.
 * Several tests enter a map again or restart the game to see what was kept.
 */
#include "world/WorldTest.hpp"

#include "core/state/SaveBounds.hpp"
#include "masterdata/Weapon.hpp"
#include "world/objects/FieldTrees.hpp"
#include "world/objects/Stones.hpp"
#include "world/objects/Treasures.hpp"

namespace Deepcall::Testing {
namespace {

using testing::Contains;

class FieldObjectTest : public WorldTest {
protected:
    /// Open land of the home map.
    static constexpr Cell Meadow{42, 64};

    void SetUp() override {
        WorldTest::SetUp();
        // Clears what the map came with, so that Dropped() holds only what the test causes.
        Director().pDrops->Clear();
        Put(Meadow);
    }

    // Start and target are the same point, so the drop does not travel. The item should already be
    // in the ground container, as the tests see to.
    static Drop& Lay(GameItemPtr item_, Cell cell_) {
        return *Director().pDrops->AddWithTo(CellCenter(cell_), std::move(item_), CellCenter(cell_));
    }
    static GameContainerPtr Ground() { return Data().GetGroundContainer(); }
    static std::vector<Resource> DroppedKinds() {
        std::vector<Resource> kinds;
        for (const auto& drop : Dropped())
            kinds.push_back(Resource{drop->GetItem()->pModel});
        return kinds;
    }
};

TEST_F(FieldObjectTest, ATapMinesTheStoneAheadAndItsPointCoolsDown) {
    // Held as a Ref because mining destroys the stone, which is then seen by the Ref becoming
    // empty.
    const Ref<Stone> stone = Director().pStones->GetList().at(0);
    const std::size_t stones = Director().pStones->GetList().size();
    Put(Meadow);
    stone->Object().SetPosition(CellCenter(Meadow) + Vec2{0, 1.2f});
    TapFacingUpFrom(Meadow);
    EXPECT_FALSE(stone);
    PickUp(*Dropped().at(0));
    EXPECT_EQ(CountOf(Resource::Stone), 1);
    Start();
    // One fewer after a restart: the emptied point is remembered with the save and not filled
    // anew.
    EXPECT_EQ(Director().pStones->GetList().size(), stones - 1);
}

// Each kind of map gets 2000 of the 4000 stones. The figures fit 1% super stones on flame maps and
// 2% on ice maps, with 40% of the remainder giving the ordinary stone: 2000 * 0.99 * 0.4 = 792 and
// 2000 * 0.98 * 0.4 = 784. For these four the margins are at least three standard deviations, so
// chance seldom breaks the test.
TEST_F(FieldObjectTest, StonesOfFlameAndIceMapsHoldMoreAndDragonsHelpToFindGems) {
    Leader().pStatus->pGemDropByDragon = 50;
    Director().pIsNormalMap = false;
    std::map<Resource, int> found;
    for (int count = 0; count < 4000; ++count) {
        Director().pIsFlameMap = count % 2 == 0;
        Director().pStones->Mining(Director().pStones->Add(Resource::Moss, {0, 0})->id);
        for (const Resource kind : DroppedKinds())
            ++found[kind];
        // Drops left lying would be counted again in the next round.
        Director().pDrops->Clear();
    }
    EXPECT_EQ(found[Resource::Moss], 4000);
    EXPECT_NEAR(found[Resource::LavaStone], 792, 80);
    EXPECT_NEAR(found[Resource::IceStone], 784, 80);
    EXPECT_NEAR(found[Resource::SuperLavaStone], 20, 14);
    EXPECT_NEAR(found[Resource::SuperIceStone], 40, 19);
    EXPECT_NEAR(static_cast<double>(Data().pGems), 120, 30);
}

TEST_F(FieldObjectTest, AFelledTreeGivesItsLogsWhenItHasFallen) {
    const std::size_t trees = Director().pFieldTrees->GetList().size();
    const Ref<FieldTree> tree = Director().pFieldTrees->GetList().front();
    tree->Object().SetPosition(CellCenter(Meadow) + Vec2{0, 0.8f});
    TapFacingUpFrom(Meadow);
    // Set only after the blow, so the two logs show that the bonus is read when the tree has
    // fallen and not when it is struck.
    Leader().pStatus->pIsDoubleLog = true;
    Wait(1);
    EXPECT_TRUE(Dropped().empty());
    // While falling the tree is still there but can no longer be hit, so a second blow cannot fell
    // it twice.
    EXPECT_EQ(Director().pFieldTrees->CheckHit(tree->Object().Position()), 0);
    Wait(0.6f);
    EXPECT_FALSE(tree);
    EXPECT_EQ(DroppedKinds(), std::vector(2, Resource::Log));
    EnterFloor(0);
    EXPECT_EQ(Director().pFieldTrees->GetList().size(), trees - 1);
}

TEST_F(FieldObjectTest, ATreeWhoseFallIsCutShortStandsAgain) {
    const std::size_t trees = All<FieldTree>().size();
    Director().pFieldTrees->Lumberjacking(1);
    Wait(0.5f);
    EnterFloor(0);
    // Outlasts the fall that was begun, so a fall that went on after the change of map would show
    // as a missing tree or as logs.
    Wait(2);
    EXPECT_EQ(All<FieldTree>().size(), trees);
    EXPECT_THAT(DroppedKinds(), testing::Not(Contains(Resource::Log)));
}

// The iron stack in the bag lacks 2, so 2 of the 5 go in and 3 stay on the ground. The sword needs
// a slot and finds none, while gold needs none. The full bag is announced once, although two
// things were held back.
TEST_F(FieldObjectTest, AStackThatFitsInPartLeavesTheRestOnTheGround) {
    const std::int64_t full = Master::Resource::Stacknum[Resource::Iron];
    GameItem::CreateWithResource(Resource::Iron, full - 2, {Bag()});
    FillBags();
    const std::int64_t gold = Data().pGold;
    const Drop& iron = Lay(GameItem::CreateWithResourceNoStack(Resource::Iron, 5, Ground()), Meadow);
    const Drop& sword =
        Lay(GameItem::CreateWithEquip(GameItem::Category::Weapon, Master::Weapon::Type::Katana, Ground()), Meadow);
    Lay(GameItem::CreateWithGold(30, Ground()), Meadow);
    Wait(0.4f);
    EXPECT_EQ(Data().pGold, gold) << "not in its first half second";
    Wait(1.2f);
    EXPECT_EQ(Data().pGold, gold + 30);
    EXPECT_EQ(CountOf(Resource::Iron), full);
    EXPECT_EQ(iron.GetItem()->pStack, 3);
    EXPECT_TRUE(sword.IsAlive());
    EXPECT_THAT(FeedLines(), Contains("持ち物が一杯です！").Times(1));
}

// 30 more gold would pass the limit, so the purse stays at CountLimit - 1. Gold beyond the bounds
// would cost the whole save when it is read, and the 7 gems are there to show that it was not.
TEST_F(FieldObjectTest, GoldPickedUpIntoAPurseThatTheMarketFilledKeepsTheSave) {
    // As a market reply that brought the most gold a save keeps leaves it.
    Data().pGold = CountLimit - 1;
    Data().pGems = 7;
    PickUp(Lay(GameItem::CreateWithGold(30, Ground()), Meadow));
    // If nothing were saved, the checks after the restart would prove nothing.
    ASSERT_TRUE(Data().Save());
    Start();
    EXPECT_EQ(Data().pGems, 7) << "the save was kept";
    EXPECT_EQ(Data().pGold, CountLimit - 1);
}

TEST_F(FieldObjectTest, OnlyWhatWasLeftLyingGoesWithTheMap) {
    const GameItemPtr taken = GameItem::CreateWithSoul(Master::Enemy::Type::Rat, Ground());
    const GameItemPtr left = GameItem::CreateWithSoul(Master::Enemy::Type::Orc, Ground());
    // Three cells away, so that the hero standing on the meadow does not pick it up as well.
    Lay(left, Meadow + Cell(3, 0));
    PickUp(Lay(taken, Meadow));
    EXPECT_THAT(FeedLines(), Contains(taken->GetName() + "を手に入れた"));
    EnterFloor(1);
    EXPECT_EQ(taken->pContainerId, Bag()->id);
    EXPECT_TRUE(Data().GetItem(taken->id));
    EXPECT_FALSE(Data().GetItem(left->id));
}

// The same item gets a second Drop right after its first was picked up. Whatever the first still
// does as it ends must not remove the item or leave a second drop.
TEST_F(FieldObjectTest, AnItemThrownAwayAtOnceSurvivesItsFormerDrop) {
    const GameItemPtr soul = GameItem::CreateWithSoul(Master::Enemy::Type::Rat, Ground());
    PickUp(Lay(soul, Meadow));
    Data().MoveItem(soul, Ground());
    Lay(soul, Meadow + Cell(3, 0));
    Wait(1);
    EXPECT_EQ(Dropped().size(), 1u);
    EXPECT_TRUE(Data().GetItem(soul->id));
}

TEST_F(FieldObjectTest, AThrowStopsShortOfObstaclesAndNeverLandsOnAStair) {
    const auto landing = [](Vec2 from, Vec2 to) {
        // The landing point is fixed when the drop is made, so no time has to pass.
        return Director().pDrops->AddResource(from, Resource::Oil, to)->pDropTo;
    };
    const Vec2 from = CellCenter(Meadow);
    Director().pStones->Add(Resource::Stone, Meadow + Cell(2, 0));
    // The stone's cell begins 1.5 to the right of the start. The drop comes down at about 1.15, a
    // little short of that edge.
    EXPECT_NEAR(landing(from, from + Vec2{3, 0}).x, from.x + 1.15f, 0.06f);
    // Aimed 3 across and 1 up, the shortened throw must keep that slope, so y stays a third of x.
    const Vec2 slanted = landing(from, from + Vec2{3, 1}) - from;
    EXPECT_NEAR(slanted.y, slanted.x / 3, 0.01f) << "off the line of the throw there may be rock";
    EXPECT_EQ(landing(from + Vec2{2, 0}, from), from + Vec2(2, 0)) << "from inside an obstacle";
    const Vec2 stair = CellCenter(Map().pDownStairPos);
    // A throw at a stair falls back to where it started.
    EXPECT_EQ(landing(stair - Vec2{0, 2}, stair), stair - Vec2(0, 2));
}

TEST_F(FieldObjectTest, ATappedChestOpensOnceSpillsItsLootAndVanishes) {
    int opened = 0;
    const Ref<Treasure> chest = Director().pTreasures->Add(Master::Treasure::Type::B5, Vec2(Meadow) - Vec2{0, 0.5f});
    chest->pOnOpenDelegate = [&](Treasure&) { ++opened; };
    TapFacingUpFrom(Meadow);
    const std::size_t loot = Dropped().size();
    EXPECT_GT(loot, 0u);
    // Opening an open chest must neither spill loot again nor call the delegate a second time.
    Director().pTreasures->Open(chest->id);
    EXPECT_EQ(Dropped().size(), loot);
    EXPECT_EQ(opened, 1);
    // The opened chest stays for a while and is gone between 4.8 and 5.1 seconds after the tap.
    Wait(4.8f);
    EXPECT_TRUE(chest);
    Wait(0.3f);
    EXPECT_FALSE(chest);
}

// The number of draws depends on the kind of chest. N1 takes none. R1 and B5 keep their plain
// picture when the first draw is 100. At 99 more draws follow, which lead R1 to blue after two and
// B5 to gold after one.
TEST_F(FieldObjectTest, AChestsPictureIsDrawnStepByStep) {
    using enum Treasure::ImageType;
    using enum Master::Treasure::Type;
    const auto picture = [](Master::Treasure::Type type, std::initializer_list<double> draws) {
        Random::Rules().Script(draws);
        const auto image = Director().pTreasures->Add(type, {})->GetImageType();
        EXPECT_EQ(Random::Rules().ScriptedLeft(), 0u);
        return image;
    };
    EXPECT_EQ(picture(N1, {}), Normal);
    EXPECT_EQ(picture(R1, {100}), Normal);
    EXPECT_EQ(picture(R1, {99, 49, 20}), Blue);
    EXPECT_EQ(picture(B5, {100}), Red);
    EXPECT_EQ(picture(B5, {99, 49}), Gold);
}

TEST_F(FieldObjectTest, BetterChestsAndDeeperFloorsHoldBetterEquipment) {
    // Opens chests until 30 pieces of equipment have turned up and returns the lowest grade among
    // them. It starts from 7 so that a real grade can undercut it. The exact results below count
    // on 30 pieces being enough for the lowest possible grade to appear.
    const auto worstGrade = [](Treasure::ImageType image, int floor) {
        // Only the floor number is changed and no map is entered, since the grade is to depend on
        // that number.
        Data().pFloor = floor;
        int worst = 7;
        for (int pieces = 0; pieces < 30; Director().pDrops->Clear()) {
            Director().pTreasures->Open(
                Director().pTreasures->Add(Master::Treasure::Type::B50, Meadow, false, true, image)->id);
            for (const auto& drop : Dropped()) {
                if (drop->GetItem()->IsEquipment() && ++pieces)
                    worst = std::min(worst, drop->GetItem()->pBackEnhanceLevel);
            }
        }
        return worst;
    };
    EXPECT_EQ(worstGrade(Treasure::ImageType::Normal, 50), 0);
    EXPECT_EQ(worstGrade(Treasure::ImageType::Blue, 50), 1);
    EXPECT_EQ(worstGrade(Treasure::ImageType::Gold, 50), 2);
    // The same plain chest that can hold grade 0 on floor 50 gives at least 1 this deep.
    EXPECT_EQ(worstGrade(Treasure::ImageType::Normal, 950), 1);
}

} // namespace
} // namespace Deepcall::Testing
