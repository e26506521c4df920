/*
 * Plays the bag screen as a user would, with taps on cells and buttons, then compares the game
 * data with what the press should have done. A test first stocks the bag or changes the party,
 * opens the bag with Bag1 and picks a cell with Choose. The buttons then act on that cell, and the
 * grid's selected id tells where the cursor went, with 0 for no selection. The tests that lose the
 * whole party close the bag, wait for the talk and then call Settle, in that order.
 */
#include "core/Floors.hpp"
#include "engine/ui/RectTransform.hpp"
#include "masterdata/Acc.hpp"
#include "masterdata/Helm.hpp"
#include "support/UiTest.hpp"
#include "ui/dialogs/CanvasPriceTrash.hpp"
#include "ui/items/ItemTexts.hpp"
#include "ui/kit/ListView.hpp"
#include "ui/screens/CanvasContainer.hpp"

namespace Deepcall::Testing {
namespace {

using WeaponType = Master::Weapon::Type;

class BagTest : public UiTest {
protected:
    static ItemContainer& Grid() { return *Hud().pCanvasContainer->pItemContainer; }
    // The item itself is asked where it lies, so a handle taken before a throw still gives the
    // answer after it.
    static bool IsOnGround(const GameItemPtr& item) { return item->pContainerId == Data().GetGroundContainer()->id; }
};

TEST_F(BagTest, UsingTheLastUnitMovesTheCursorOn) {
    const GameItemPtr stone = Give(Resource::Stone);
    const GameItemPtr potion = Give(Resource::HealPotion, 2);
    Press("Bag1");
    // Three units fill two places, because the two potions share one stack.
    EXPECT_TRUE(Shows("バッグ (2/50)"));
    Choose(potion);
    Press("使う");
    // 2 - 1 leaves one potion, so the cell stays selected and a second press needs no new choice.
    EXPECT_EQ(Grid().pSelectedItemId, potion->id);
    Press("使う");
    EXPECT_EQ(CountOf(Resource::HealPotion), 0);
    // The stack has reached 0 and its cell is gone, so the cursor falls to the stone, which cannot
    // be used.
    EXPECT_EQ(Grid().pSelectedItemId, stone->id);
    EXPECT_FALSE(CanPress("使う"));
    Press("Close");
}

TEST_F(BagTest, TheFadeKeepsASecondPressFromATransferStone) {
    const GameItemPtr stone = Give(Resource::EverTranstone);
    stone->pSlotNum = 1;
    Data().pMaxFloor = 5;
    Hire(Master::Hero::Job::Witch, 1);
    // Ten times the wages leaves enough for a second charge, so a lack of gold cannot be what
    // stops the second press.
    Data().pGold = 10 * Director().pParty->CalcTotalEmployGold();
    Press("Bag1");
    Choose(stone);
    // The point is read once, before the first tap, so both taps land on the same spot whatever
    // the screen does in between.
    const Vec2 use = GetControl("使う").point;
    Tap(use);
    ASSERT_TRUE(Director().IsChangingMap());
    // Read after the first tap, when the wages of this trip are already paid. Only a second charge
    // could change it.
    const std::int64_t gold = Data().pGold;
    Tap(use);
    EXPECT_EQ(Data().pGold, gold);
    ASSERT_TRUE(WaitUntil([] { return !Director().IsChangingMap(); }));
    ReadMessages();
    Press("Close");
}

TEST_F(BagTest, ThrowingAwaySparesAndSkipsLockedItemsAndFilledChests) {
    const GameItemPtr moss = Give(Resource::Moss);
    const GameItemPtr locked = Give(Resource::Stone);
    const GameItemPtr precious = Give(Resource::EverTranstone);
    const GameItemPtr chest = GameItem::CreateWithAddonNoStack(Master::Addon::Type::WoodenChest, 1, Bag());
    // The moss goes into the container kept under the chest's own id. This makes it a filled
    // chest, which the last throw must refuse.
    GameItem::CreateWithResource(Resource::Moss, 1, {Data().GetItemContainer(chest->id)});
    Press("Bag1");
    Choose(locked);
    Press("Lock");
    Press("捨てる");
    EXPECT_THAT(ReadMessages(), HasSubstr("ロックしているアイテムは捨てることができません"));

    Choose(moss);
    Press("捨てる");
    EXPECT_TRUE(IsOnGround(moss));
    // The bag held moss, locked, precious, chest. With the moss gone the cursor passes over the
    // locked stone and stops at the next item that has no lock.
    EXPECT_EQ(Grid().pSelectedItemId, precious->id);
    Press("捨てる");
    EXPECT_THAT(ReadMessages(), HasSubstr("もったいない"));
    // The refused press left the precious stone where it was, so the moss alone is missing and the
    // rest keep their order.
    EXPECT_THAT(Bag()->pItemIds, ElementsAre(locked->id, precious->id, chest->id));

    Choose(chest);
    Press("捨てる");
    EXPECT_THAT(ReadMessages(), HasSubstr("中にアイテムが入っている箱は捨てることができません"));
    EXPECT_EQ(chest->pContainerId, Bag()->id);
    Press("Close");
}

TEST_F(BagTest, CheapEquipmentGoesAtOnce) {
    const GameItemPtr cheap = Give(WeaponType::Dagger);
    const GameItemPtr locked = Give(WeaponType::Dagger);
    const GameItemPtr dear = Give(WeaponType::Excalibur);
    const GameItemPtr stone = Give(Resource::Stone);
    // It is as cheap as the first dagger, so nothing but the lock can hold it back.
    locked->pLock = true;
    // The raised level lifts the price above 9999, the highest threshold that a pass in this test
    // uses.
    dear->pEnhanceLevel = 200;
    Press("Bag1");
    Press("一括処分");
    Press("捨てる");
    // The threshold starts at 1 G and even a plain dagger costs more, so the first pass finds
    // nothing to throw.
    EXPECT_TRUE(WaitUntil([&] { return Shows("1G以下の装備品はバッグにないようだ"); }));

    Press("一括処分");
    // Holding the button repeats the step. From 10000 a single press down takes off 1, which gives
    // the 9999 expected after the cancel.
    Hold(*GetControl("PriceUp").object, 14);
    EXPECT_EQ(Director().pCanvasPriceTrash->pTextPrice->pText, "10000");
    Press("PriceDown");
    Press("キャンセル");
    Press("一括処分");
    EXPECT_TRUE(Shows("9999")) << "the threshold survives a cancel";
    Press("捨てる");
    // The locked dagger stays for its lock, the Excalibur for its price and the stone because it
    // is not equipment.
    EXPECT_THAT(Bag()->pItemIds, ElementsAre(locked->id, dear->id, stone->id));
    EXPECT_TRUE(WaitUntil([&] { return Shows("1個の装備品を投げ捨てた"); }));
    Press("Close");
}

TEST_F(BagTest, TheCheapPassShowsWhatItThrewBeforeTheGroundWasFull) {
    const GameContainerPtr ground = Data().GetGroundContainer();
    const GameItemPtr kept = Give(WeaponType::Dagger);
    const GameItemPtr thrown = Give(WeaponType::Dagger);
    Press("Bag1");
    // The stones must not stack. Piled into one place they would not fill the ground, and this
    // loop would not end.
    while (!ground->IsFull())
        GameItem::CreateWithResourceNoStack(Resource::Stone, 1, ground);
    // Frees a single place, so the pass can throw one of the two daggers and then finds the ground
    // full.
    Data().RemoveItem(ground->GetItems().back());
    Press("一括処分");
    Hold(*GetControl("PriceUp").object, 3);
    Press("捨てる");
    // The dagger given last is the one that goes, and the grid must be redrawn even though the
    // pass was cut short.
    EXPECT_TRUE(IsOnGround(thrown));
    EXPECT_THAT(Grid().pList->Entries<AssetButton>(), ElementsAre(&CellOf(kept)));
    Press("Close");
}

TEST_F(BagTest, ALeaderWhoHasJustDiedNeitherThrowsNorDresses) {
    const GameItemPtr helm = Give(Master::Helm::Type{1});
    EnterFloor(1);
    Press("Bag1");
    Choose(helm);
    // She or he falls only after the helm is chosen, so the item's buttons are already on screen
    // when the presses come.
    Kill(Leader());
    Press("捨てる");
    Press("装備");
    Press("装備する");
    EXPECT_EQ(helm->pContainerId, Bag()->id);
    Press("Close");
    ASSERT_TRUE(WaitUntil([&] { return Talk().IsShown(); }));
    Settle();
}

TEST_F(BagTest, TheStoneTakesNoWagesFromAPartyThatHasAllFallen) {
    constexpr std::int64_t Gold = 10'000;
    const GameItemPtr stone = Give(Resource::EverTranstone);
    stone->pSlotNum = 1;
    EnterFloor(2);
    Hero& witch = Hire(Master::Hero::Job::Witch, 20);
    Data().pGold = Gold;
    Kill(witch);
    Kill(Leader());
    Press("Bag1");
    Choose(stone);
    Press("使う");
    EXPECT_EQ(Data().pGold, Gold);
    Press("Close");
    ASSERT_TRUE(WaitUntil([&] { return Talk().IsShown(); }));
    Settle();
    EXPECT_EQ(Data().pFloor, Floors::Home);
    // The purse is compared twice: the press must take nothing, and neither may the way home after
    // the defeat.
    EXPECT_EQ(Data().pGold, Gold);
}

TEST_F(BagTest, NothingIsUsedUpOnAPartyThatHasAllFallen) {
    std::vector<GameItemPtr> items;
    for (const Resource kind :
         {Resource::HealPotion, Resource::Moss, Resource::Mushroom, Resource::PowerPotion, Resource::HotPotion})
        items.push_back(Give(kind, 2));
    EnterFloor(2);
    Hero& witch = Hire(Master::Hero::Job::Witch, 20);
    Kill(witch);
    Kill(Leader());
    Press("Bag1");
    for (const GameItemPtr& item : items) {
        SCOPED_TRACE(item->GetName());
        Choose(item);
        Press("使う");
        // A use would leave 2 - 1 = 1, so an unchanged 2 means that the press did nothing. The
        // trace names the item on failure.
        EXPECT_EQ(item->pStack, 2);
    }
    Press("Close");
    ASSERT_TRUE(WaitUntil([&] { return Talk().IsShown(); }));
    Settle();
}

TEST_F(BagTest, TheStoneTakesTheWagesOfATripThatALivingHeroMakesWithoutItsFallenLeader) {
    const GameItemPtr stone = Give(Resource::EverTranstone);
    stone->pSlotNum = 1;
    EnterFloor(2);
    Hire(Master::Hero::Job::Witch, 20);
    // Summed while both heroes live and then given as the whole purse, so 0 gold afterwards means
    // the full sum was taken.
    const std::int64_t wages = Director().pParty->CalcTotalEmployGold();
    Data().pGold = wages;
    Kill(Leader());
    Press("Bag1");
    Choose(stone);
    Press("使う");
    EXPECT_TRUE(Director().IsChangingMap());
    EXPECT_EQ(Data().pGold, 0);
    ASSERT_TRUE(WaitUntil([] { return !Director().IsChangingMap(); }));
    ReadMessages();
    Press("Close");
    EXPECT_EQ(Data().pFloor, 1);
}

TEST_F(BagTest, FreePlacesAreMarkedUpToTheCapacity) {
    Give(Resource::Stone);
    Give(Resource::Moss);
    Press("Bag1");
    Press("整理");
    const ListView& list = *Grid().pList;
    // Cells and vacancy marks together must make up the capacity. In a bag of 50 with two items
    // that is 2 + 48.
    EXPECT_EQ(list.Count() + list.pVacancies->ChildCount(), Master::Container::Capacity[Bag()->pType]);
    Press("Close");
}

TEST_F(BagTest, AWobblingTapChoosesACellAndADragChoosesNothing) {
    Give(Resource::Stone);
    const GameItemPtr moss = Give(Resource::Moss);
    Press("Bag1");
    const Vec2 cell = RectOf(CellOf(moss).Object()).ScreenRect().Center();
    // The offsets count from the cell's centre, not from the previous point, and the finger lifts
    // at the last one. The path must therefore hold at least one offset.
    const auto touch = [&](std::initializer_list<Vec2> path) {
        FingerDown(cell);
        for (const Vec2& offset : path)
            FingerMove(cell + offset);
        FingerUp(cell + std::data(path)[path.size() - 1]);
        Step();
    };
    // The farthest point is 10 off on both axes, about 14.1 in a straight line, and it still
    // counts as a tap.
    touch({{4, -3}, {8, 8}, {-6, 9}, {10, -10}});
    EXPECT_EQ(Grid().pSelectedItemId, moss->id);
    // Sorting clears the selection. Without it the moss would still be selected from the tap, and
    // the check for 0 could not tell what the drag did.
    Press("整理");
    // The middle point is 11 off on one axis, only about 11.4 in a straight line, yet it makes a
    // drag. So each axis is judged by itself, and coming back to the centre does not undo it.
    touch({{0, 6}, {3, 11}, {0, 0}});
    EXPECT_EQ(Grid().pSelectedItemId, 0);
    Press("Close");
}

TEST_F(BagTest, SortingExchangesAndIsNotStable) {
    const GameItemPtr first = Give(Resource::Stone, 5);
    const GameItemPtr second = Give(Resource::Stone, 5);
    const GameItemPtr larger = Give(Resource::Stone, 9);
    Press("Bag1");
    Choose(first);
    Press("整理");
    // The piles start as 5, 5, 9. The 9 changes places with the first 5, which puts the two equal
    // piles in reverse order; a stable sort would have kept first before second.
    EXPECT_THAT(Bag()->pItemIds, ElementsAre(larger->id, second->id, first->id));
    EXPECT_EQ(Grid().pSelectedItemId, 0);
    Press("Close");
}

TEST_F(BagTest, AWeaponIsOfferedOnlyToThoseWhoCanWieldIt) {
    Hero& archer = Hire(Master::Hero::Job::Archer, 1);
    const GameItemPtr bow = Give(WeaponType::LongBow);
    Press("Bag1");
    Choose(bow);
    Press("装備");
    EXPECT_TRUE(Shows("（装備不可）"));
    EXPECT_FALSE(CanPress("装備する"));

    // Entries count from 0. The dialog opened on the leader, who cannot wield the bow, and 1 is
    // the archer.
    Press("Entry", 1);
    Press("装備する");
    EXPECT_EQ(archer.GetEquipId(EquipLayer::Weapon), bow->id);
    EXPECT_EQ(Grid().pSelectedItemId, 0);
    Press("Close");
}

TEST_F(BagTest, AnAccessoryGoesIntoTheSlotThatIsCompared) {
    const GameItemPtr ring = Give(Master::Acc::Type{1});
    Press("Bag1");
    Choose(ring);
    Press("装備");
    EXPECT_TRUE(Shows("装備していません"));
    // Choosing what to compare with also chooses the slot to fill, so the ring must end up in the
    // second one.
    Press("装飾2と比較");
    Press("装備する");
    EXPECT_EQ(Leader().GetEquipId(EquipLayer::Acc2), ring->id);
    Press("Close");
}

TEST_F(BagTest, ARefusedChangeLeavesTheCellInPlay) {
    const GameItemPtr sword = Give(WeaponType::Longsword);
    // The sword is given first so that it still finds a place. With the bags full the change is
    // then refused.
    FillBags();
    Press("Bag1");
    Choose(sword);
    Press("装備");
    // Drops the sounds made so far, so that the later check hears only what the refused press
    // played.
    TakeSounds();
    Press("装備する");
    EXPECT_NE(Leader().GetEquipId(EquipLayer::Weapon), sword->id);
    EXPECT_EQ(Grid().pSelectedItemId, sword->id);
    EXPECT_THAT(TakeSounds(), Not(Contains(HasSubstr("Equip"))));
    Press("Close");
}

TEST_F(BagTest, ThePiecePutOnLeavesTheGridWhateverAThumbTouchedMeanwhile) {
    const GameItemPtr chosen = Give(Master::Helm::Type::WoodenHelm);
    const GameItemPtr touched = Give(Master::Helm::Type::LeatherCap);
    Press("Bag1");
    Choose(chosen);
    const Vec2 thumb = CellOf(touched).Object().Position();
    // Both points are read now, because the chosen helm's cell leaves the grid once it is worn.
    const Vec2 chosenCell = CellOf(chosen).Object().Position();
    // The resting thumb moves the selection to the second helm, while the dialog still belongs to
    // the first. The piece put on must be the dialog's, not the selected one.
    TapWhileResting(GetControl("装備").point, thumb);
    Press("装備する");
    ASSERT_EQ(Leader().GetEquipId(EquipLayer::Helm), chosen->id);
    EXPECT_EQ(Grid().pSelectedItemId, touched->id);

    // The worn piece's cell no longer chooses, so the throw is of the other helm.
    Tap(chosenCell);
    Press("捨てる");
    EXPECT_EQ(Leader().GetEquipId(EquipLayer::Helm), chosen->id);
    EXPECT_EQ(chosen->pContainerId, Data().GetEquipContainer()->id);
    EXPECT_TRUE(IsOnGround(touched));
    Press("Close");
}

TEST_F(BagTest, TheDetailListsValuesPriceAndSoulsWithoutOverlap) {
    using Attr = GameItem::Attr;
    const GameItemPtr dagger = Give(WeaponType::Dagger);
    dagger->pAttrKeys = {Attr::Speed, Attr::Hit, Attr::HP, Attr::Exp};
    // Values pair with the keys by index and are whole numbers: 5 is shown as 0.05 seconds and
    // 1250 as 12.50%, while 30 and 7 appear unscaled.
    dagger->pAttrVals = {5, 1250, 30, 7};
    dagger->pSlotNum = 1;
    dagger->pSouls = {Master::Enemy::Type::Slime};
    const auto endsIn = [](const char* text) { return testing::EndsWith(text); };
    // The speed pattern allows no trailing zero: 1.5 and 1.25 match, 1.50 does not.
    EXPECT_THAT(ItemTexts::Stats(*dagger),
                ElementsAre(HasSubstr("基本ダメージ : "),
                            testing::MatchesRegex("基本攻撃速度 : [0-9](\\.[0-9]?[1-9])?秒"), endsIn(" : 0.05秒"),
                            endsIn(" : 12.50%"), endsIn(" : 30"), endsIn(" : 7%")));

    Press("Bag1");
    Choose(dagger);
    const auto lines = Grid().pItemDetail->pDetailContent->Object().GetAllInChildren<Text>();
    // Screen y grows upwards here, so the top of each line must lie below the bottom of the line
    // before it.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_LT(RectOf(*lines[i]).ScreenRect().max.y, RectOf(*lines[i - 1]).ScreenRect().min.y);
    // The six stat lines take indices 0 to 5, which puts the price at 6.
    EXPECT_EQ(lines.at(6)->pText, fmt::format("売値 : {}G", dagger->GetUnitPrice()));
    EXPECT_EQ(lines.back()->pText, Master::Enemy::SoulDetails[Master::Enemy::Type::Slime]);

    // The half second is cut off: 61 seconds read as 1 minute 1 second. Waiting 62 outlasts the
    // 61.5, and the text goes.
    Grid().pItemDetail->SetAd(61.5f);
    EXPECT_TRUE(Shows("あと1分1秒"));
    Wait(62);
    EXPECT_FALSE(Shows("あと"));
    Press("Close");
}

} // namespace

} // namespace Deepcall::Testing
