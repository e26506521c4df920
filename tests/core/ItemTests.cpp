/*
 * Tests how items are stacked, moved, deleted, named, priced and sorted. Most tests put items into
 * a bag or on the ground, call GameItem or the game data, and then compare the stack sizes left in
 * the containers, so the order of entries matters as well as the totals. Several cases show that a
 * refused or failed call can still have changed something, which callers have to know. The last
 * two tests need no running game and work on plain GameItem values.
 */
#include "support/GameTest.hpp"

#include "creatures/heroes/Hero.hpp"
#include "masterdata/Helm.hpp"
#include "masterdata/Weapon.hpp"

namespace Deepcall::Testing {
namespace {

using Category = GameItem::Category;
using Resource = Master::Resource::Type;
using Stacks = std::vector<std::int64_t>;

class ItemTest : public GameTest {
protected:
    // Sizes come in container order, so a comparison also checks which stack was filled or
    // emptied.
    static Stacks stacksIn(const GameContainerPtr& container) {
        Stacks stacks;
        for (const GameItemPtr& item : container->GetItems())
            stacks.push_back(item->pStack);
        return stacks;
    }

    // Makes a separate stack even if the ground already holds the same resource.
    static GameItemPtr onGround(Resource type, std::int64_t stack) {
        return GameItem::CreateWithResourceNoStack(type, stack, Data().GetGroundContainer());
    }

    // Fills with souls, each of which takes an entry of its own; the loop would not end if they
    // shared one.
    static void fillBag(int entriesLeft) {
        while (Bag()->GetFreeEntries() > entriesLeft)
            GameItem::CreateWithSoul(Master::Enemy::Type::Slime, Bag());
    }
};

TEST_F(ItemTest, ResourcesTopUpEveryBagBeforeOpeningNewStacks) {
    const auto second = Data().CreateContainer(Master::Container::Type::Bag, GameContainer::Place::Personal);
    GameItem::CreateWithResourceNoStack(Resource::Stone, 90, second);
    // Of the 259 stones, 9 first bring the second bag's stack from 90 to 99. The other 250 open
    // stacks of 99, 99 and 52 in the first bag, and 0 are left over.
    EXPECT_EQ(GameItem::CreateWithResource(Resource::Stone, 259, Data().GetBagContainers()), 0);
    EXPECT_EQ(stacksIn(Bag()), (Stacks{99, 99, 52}));
    EXPECT_EQ(stacksIn(second), Stacks{99});
}

TEST_F(ItemTest, WhatFitsStaysAndTheRestIsAnswered) {
    fillBag(1);
    EXPECT_TRUE(Data().CheckContainerStorage(Category::Resource, Resource::Stone, 99, Bag()));
    EXPECT_FALSE(Data().CheckContainerStorage(Category::Resource, Resource::Stone, 100, Bag()));
    // One free entry takes a full stack of 99, and the return value is the 151 that found no room.
    EXPECT_EQ(GameItem::CreateWithResource(Resource::Stone, 250, {Bag()}), 151);
    EXPECT_EQ(CountOf(Resource::Stone), 99);
    EXPECT_FALSE(Data().FindNotFullBag());
}

TEST_F(ItemTest, TakingFromTheBagsReachesTheStackThatSlidesUp) {
    for (int i = 0; i < 3; ++i)
        GameItem::CreateWithResourceNoStack(Resource::Iron, 5, Bag());
    // The first stack of 5 is used up and removed, so the next one moves into its place and must
    // not be skipped. It gives the other 3 and keeps 2.
    EXPECT_TRUE(Data().DeleteItemFromBag(Category::Resource, Resource::Iron, 8));
    EXPECT_EQ(stacksIn(Bag()), (Stacks{2, 5}));
    // Only 7 are left, so the call answers false, yet those 7 are gone. A false result does not
    // mean that nothing was taken.
    EXPECT_FALSE(Data().DeleteItemFromBag(Category::Resource, Resource::Iron, 8));
    EXPECT_EQ(stacksIn(Bag()), Stacks{});
}

TEST_F(ItemTest, AMovedStackMergesAsFarAsItCan) {
    GameItem::CreateWithResource(Resource::Stone, 95, {Bag()});
    const GameItemPtr first = onGround(Resource::Stone, 30);
    // Of the 30, 4 fill the stack of 95 and 26 become a second one. The next 4 merge into it,
    // making 30, and the last unit stays apart because merging is turned off.
    EXPECT_TRUE(Data().MoveItem(first, Bag()));
    const GameItemPtr absorbed = onGround(Resource::Stone, 4);
    EXPECT_TRUE(Data().MoveItem(absorbed, Bag()));
    EXPECT_TRUE(Data().MoveItem(onGround(Resource::Stone, 1), Bag(), true));

    EXPECT_EQ(stacksIn(Bag()), (Stacks{99, 30, 1}));
    EXPECT_FALSE(Data().GetItem(absorbed->id));
    // Ids rise with each new item, so this proves that none of the stones made here is still on
    // the ground.
    EXPECT_THAT(Data().GetGroundContainer()->pItemIds, testing::Each(testing::Lt(first->id)));
}

TEST_F(ItemTest, AFullBagRefusesEvenWhatCouldMergeButStillTakesGold) {
    GameItem::CreateWithResource(Resource::Stone, 1, {Bag()});
    fillBag(0);
    const GameItemPtr stone = onGround(Resource::Stone, 1);
    // The storage check counts room in existing stacks and says yes, but moving needs a free entry
    // and refuses. The two answers differ on purpose of this case, so one does not stand for the
    // other.
    EXPECT_TRUE(Data().CheckContainerStorage(Category::Resource, Resource::Stone, 1, Bag()));
    EXPECT_FALSE(Data().MoveItem(stone, Bag()));
    EXPECT_FALSE(Data().MoveItemOne(stone, Bag()));
    EXPECT_TRUE(Data().MoveItem(GameItem::CreateWithGold(25, Data().GetGroundContainer()), Bag()));
    // Gold goes to the purse, which held 100, and needs no entry in the bag.
    EXPECT_EQ(Data().pGold, 125);
    // The gold was created after the stone, so the stone being last shows that the gold left the
    // ground.
    EXPECT_EQ(Data().GetGroundContainer()->pItemIds.back(), stone->id);
}

TEST_F(ItemTest, SingleUnitsMoveAndATransferStoneKeepsItsFloor) {
    const GameItemPtr clay = onGround(Resource::Clay, 3);
    // The first two units share a stack and the third is kept apart. Moving the last unit also
    // deletes the emptied source.
    for (const bool nostack : {false, false, true})
        EXPECT_TRUE(Data().MoveItemOne(clay, Bag(), nostack));
    EXPECT_EQ(stacksIn(Bag()), (Stacks{2, 1}));
    EXPECT_FALSE(Data().GetItem(clay->id));

    for (const bool nostack : {false, true}) {
        const GameItemPtr stone = onGround(Resource::EverTranstone, 1);
        // For this stone the slot field holds the floor that its name shows. It has to survive
        // both ways of moving, merged or apart.
        stone->pSlotNum = 12;
        Data().MoveItemOne(stone, Bag(), nostack);
        EXPECT_TRUE(Bag()->GetItems().back()->GetName().ends_with(" : 地下12階"));
    }
}

TEST_F(ItemTest, AChestIsDeletedWithAllItHolds) {
    // Counted before anything is created, so an item or container left behind at any depth shows
    // up as a difference.
    const auto before = std::pair(Data().pItems.size(), Data().pContainers.size());
    EXPECT_EQ(GameItem::CreateWithAddon(Master::Addon::Type::WoodenChest, 3, {Bag()}), 0);
    // A request for three chests gives a single entry with a stack of 1. Checking it first makes
    // the front() below valid.
    ASSERT_EQ(stacksIn(Bag()), Stacks{1});
    const GameItemPtr chest = Bag()->GetItems().front();
    // A chest within the chest makes the deletion go down more than one level.
    GameItem::CreateWithAddon(Master::Addon::Type::WoodenChest, 1, {Data().GetItemContainer(chest->id)});
    GameItem::CreateWithResource(Resource::Log, 200, {Data().GetItemContainer(chest->id)});

    Data().RemoveItem(chest);
    EXPECT_EQ(std::pair(Data().pItems.size(), Data().pContainers.size()), before);
}

TEST_F(ItemTest, TakingByKindPassesOverAChestThatHoldsAnything) {
    const GameItemPtr filled = GameItem::CreateWithAddonNoStack(Master::Addon::Type::WoodenChest, 1, Bag());
    GameItem::CreateWithResource(Resource::Log, 3, {Data().GetItemContainer(filled->id)});
    const GameItemPtr empty = GameItem::CreateWithAddonNoStack(Master::Addon::Type::WoodenChest, 1, Bag());
    // The filled chest is not counted, so only one of the two is available.
    EXPECT_FALSE(Data().EnoughItemInBag(Category::Addon, Master::Addon::Type::WoodenChest, 2));
    EXPECT_FALSE(Data().DeleteItemFromBag(Category::Addon, Master::Addon::Type::WoodenChest, 2));
    // The empty chest is taken even though the call as a whole fails; the filled one keeps its 3
    // logs.
    EXPECT_FALSE(Data().GetItem(empty->id));
    EXPECT_TRUE(Data().GetItem(filled->id));
    EXPECT_EQ(stacksIn(Data().GetItemContainer(filled->id)), Stacks{3});
}

TEST_F(ItemTest, DeletingWornEquipmentTakesItOffAlsoWithAFullBag) {
    // With no free entry, the weapon cannot pass through the bag on its way out.
    fillBag(0);
    const std::int64_t dagger = Leader().GetEquipId(Defines::EquipLayer::Weapon);
    Data().RemoveItem(Data().GetItem(dagger));
    EXPECT_EQ(Leader().GetEquipId(Defines::EquipLayer::Weapon), 0);
    // The id must not remain in any container, where it would point to a deleted item.
    for (const GameContainerPtr& container : Data().pContainers)
        EXPECT_EQ(std::ranges::count(container->pItemIds, dagger), 0);
}

TEST_F(ItemTest, RecipesUnlockOnceWhenTheirKeyEntersABag) {
    const Master::Resource::Unlock& row = Master::Resource::AlchemyUnlockKeys[0];
    const GameItemPtr key = onGround(Resource{row.key.model}, 2);
    EXPECT_TRUE(Data().pAlchemyUnlocks.empty());
    // The key enters the bag twice, first one unit and then the rest, but its recipe is recorded
    // once. Lying on the ground it unlocked nothing.
    Data().MoveItemOne(key, Bag());
    Data().MoveItem(key, Bag());
    EXPECT_EQ(std::ranges::count(Data().pAlchemyUnlocks, row.product), 1);
}

TEST(ItemKinds, AreNamedAndPriced) {
    const std::string slime(Master::Enemy::LocNames[0]);
    const std::string oil(Master::Resource::LocNames[0]);
    const std::string cap(Master::Helm::LocNames[0]);
    const struct {
        GameItem item;
        std::string name;
        // The price is for one unit, so a stack of 2 costs the same as a single one. Souls and
        // resources show their count from 2 upwards, and a unique name replaces the usual one.
        std::int64_t price;
    } cases[]{
        {{.pCategory = Category::Gold, .pStack = 1}, "1Gold", 0},
        {{.pCategory = Category::Gold, .pStack = 250}, "250Golds", 0},
        {{.pCategory = Category::Soul, .pStack = 3}, slime + "の魂 (3)", 1000},
        {{.pCategory = Category::Resource, .pStack = 1}, oil, Master::Resource::SellPirce[0]},
        {{.pCategory = Category::Resource, .pStack = 2}, oil + "(2)", Master::Resource::SellPirce[0]},
        {{.pCategory = Category::Helm, .pStack = 2, .pEnhanceLevel = 3, .pBackEnhanceLevel = 4},
         cap + "SR",
         Master::Helm::SellPirce[0] * 9 + 180},
        {{.pCategory = Category::Soul, .pUniqueName = "形見"}, "形見", 1000},
        {{}, "(unknown)", 0},
    };
    for (const auto& [item, name, price] : cases) {
        EXPECT_EQ(item.GetName(true), name);
        EXPECT_EQ(item.GetUnitPrice(), price) << name;
    }
}

TEST(ItemKinds, SortByCategoryThenTableOrderThenStackOrPrice) {
    // Models are taken from the order table, because a resource's place in the sorting comes from
    // there and not from its model number.
    const int early = static_cast<int>(Master::Resource::Orders[0]);
    const int late = static_cast<int>(Master::Resource::Orders[1]);
    // Already in the expected order: larger stacks of a resource come first, but among equal
    // weapons the less enhanced one does.
    const GameItem sorted[]{
        {.pCategory = Category::Soul},
        {.pCategory = Category::Resource, .pModel = early, .pStack = 99},
        {.pCategory = Category::Resource, .pModel = early, .pStack = 40},
        {.pCategory = Category::Resource, .pModel = late, .pStack = 99},
        {.pCategory = Category::Weapon, .pModel = 1},
        {.pCategory = Category::Weapon, .pModel = 1, .pEnhanceLevel = 1},
        {.pCategory = Category::Helm},
    };
    // Every pair is compared in both directions, and each item with itself, which must give false.
    // Standard sorting requires such a strict order.
    for (const GameItem& a : sorted) {
        for (const GameItem& b : sorted)
            EXPECT_EQ(a.IsLower(b), &a < &b) << &a - sorted << " against " << &b - sorted;
    }
}

} // namespace
} // namespace Deepcall::Testing
