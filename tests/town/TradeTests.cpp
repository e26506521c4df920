/*
 * Buys, sells and travels through the town's services and the dragons' camp, checking that a price
 * is taken once, in full, and only for what is delivered. Most tests set the purse one short of a
 * price, try, add the missing unit and try again. Others disturb a deal halfway, with a second
 * finger, a shrinking stack, an advert or a defeat, and then compare gold, gems and bags. Where a
 * payment has to last, the save file is read or the game is started again. Draws are scripted
 * wherever a power's exact size matters.
 */
#include "core/state/SaveBounds.hpp"
#include "engine/base/Random.hpp"
#include "masterdata/Master.hpp"
#include "town/TownTest.hpp"
#include "town/screens/CanvasDragonPower.hpp"
#include "town/screens/CanvasTrans.hpp"
#include "ui/dialogs/CanvasItemSelector.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/items/Containers.hpp"
#include "ui/kit/ListView.hpp"
#include "ui/screens/CanvasParty.hpp"
#include "ui/screens/HeroPanel.hpp"
#include "world/map/MapInfo.hpp"

#include <regex>

namespace Deepcall::Testing {
namespace {

using TradeTest = TownTest;

TEST_F(TradeTest, TheMageNamesWhatIsShortAndTakesNothing) {
    CompleteTown();
    Hire();
    const std::int64_t wages = Director().pParty->CalcTotalEmployGold();
    Data().pMaxFloor = 2;
    // Two floors cost 60 gold, so 59 is one short. The complaints come in a fixed order, stone,
    // fee, then wages, and each step below removes just the one before.
    Data().pGold = 59;
    TalkTo(Who::Transmage);
    // The lines share one label, so the skip picks the floor: 1 passes over the first line and
    // presses floor 2.
    EXPECT_EQ(Choose("転送", 1), "転送石が不足しているようです\n");
    Give(Res::Transtone, 1);
    EXPECT_EQ(Choose("転送", 1), "費用が不足しているようです\n");
    Data().pGold = 60 + wages - 1;
    EXPECT_THAT(Choose("転送", 1), HasSubstr("冒険費用が不足"));
    EXPECT_EQ(Bags::Count(Res::Transtone), 1);

    // Now exactly the fee and the wages, which is why the saved purse ends at 0.
    ++Data().pGold;
    Press("転送", 1);
    Settle();
    EXPECT_EQ(Saved().pFloor, 2);
    EXPECT_EQ(Saved().pGold, 0);
    EXPECT_EQ(Bags::Count(Res::Transtone), 0);
}

TEST_F(TradeTest, ATripPaidInGemsCostsNoWages) {
    CompleteTown();
    Hire();
    Data().pMaxFloor = 3;
    Data().pGems = 4;
    TalkTo(Who::Transmage);
    const Text& advice = *Director().pCanvasTrans->pTextInfo;
    EXPECT_FALSE(advice.IsRunning()) << "the advice belongs to the gems alone";
    Press("支払い方法を切り替える");
    EXPECT_TRUE(Shows(advice.pText));
    // One gem short of the 5 for floor 3: nothing is said and the party stays at home.
    EXPECT_EQ(Choose("転送", 2), "");
    EXPECT_EQ(Data().pFloor, 0);
    Data().pGems = 5;
    Press("転送", 2);
    EXPECT_EQ(Data().pFloor, 3);
    EXPECT_EQ(Data().pGems, 0);
    // Still the gold of a new game, although a hired hero came along.
    EXPECT_EQ(Data().pGold, 100);
}

TEST_F(TradeTest, TheTeleportListMakesOnlyTheLinesInViewAndScrollsToTheDeepestFloor) {
    // The deepest floor that a save keeps.
    constexpr int Deepest = 99'999;
    // The frame shows eight and a half lines.
    constexpr std::size_t MostLines = 10;
    CompleteTown();
    Data().pMaxFloor = Deepest;
    // Exactly the price of the deepest floor, so the trip at the end must leave 0.
    Data().pGems = Master::CalcTransGems(Deepest);
    TalkTo(Who::Transmage);
    const ListView& list = *Director().pCanvasTrans->pList;
    // Every line made shows the floor of its place, whatever it showed before.
    const auto linesMade = [&] {
        const auto lines = list.Entries<TransMenuLine>();
        for (const TransMenuLine* line : lines) {
            EXPECT_EQ(line->pTextName->pText, "フロア " + std::to_string(line->pIndex));
            // Floors count from 1 and places in the list from 0: floor 503 belongs at place 502.
            EXPECT_EQ(line->Object().LocalPosition(), list.PositionOf(line->pIndex - 1)) << line->pIndex;
        }
        return lines.size();
    };
    EXPECT_LE(linesMade(), MostLines);
    EXPECT_TRUE(Shows("フロア 1"));

    Press("支払い方法を切り替える");
    const Vec2 middle = RectOf(*list.pListFrame).ScreenRect().Center();
    Drag(middle, middle - Vec2{0, 200});
    Wheel(middle, -500.5f);
    EXPECT_TRUE(Shows("フロア 503"));
    EXPECT_LE(linesMade(), MostLines);

    // Turns the wheel by as many lines as there are floors, from a list already scrolled, so it
    // has to stop at the last line.
    Wheel(middle, -Deepest);
    EXPECT_TRUE(Shows("フロア 99999"));
    EXPECT_LE(linesMade(), MostLines);
    const auto lines = list.Entries<TransMenuLine>();
    // Lines are reused, so the deepest floor may be in any of the entries and is looked up by the
    // floor it shows now.
    const auto deepest = std::ranges::find(lines, Deepest, &TransMenuLine::pIndex);
    ASSERT_NE(deepest, lines.end());
    Press((*deepest)->pButtonGo->Object());
    Settle();
    EXPECT_EQ(Data().pFloor, Deepest);
    EXPECT_EQ(Data().pGems, 0);
}

TEST_F(TradeTest, AFloorHeldWhileAnotherFingerScrollsItsLineAwayIsNotTheTripTaken) {
    constexpr int Floors = 100;
    constexpr std::int64_t Gems = 1'000;
    // As many lines as the list makes: the held line comes back under the thumb showing another floor.
    constexpr int Lines = 10;
    CompleteTown();
    Data().pMaxFloor = Floors;
    Data().pGems = Gems;
    TalkTo(Who::Transmage);
    Press("支払い方法を切り替える");
    const ListView& list = *Director().pCanvasTrans->pList;
    // Place 2 is floor 3. The reference stays with the line itself, not with the floor, which is
    // what lets the test see the line change.
    const TransMenuLine& held = *list.Shown(2)->Get<TransMenuLine>();
    const Vec2 thumb = RectOf(held.pButtonGo->Object()).ScreenRect().Center();
    // The second finger starts well below the held line, so that it scrolls the list without
    // touching the button under the thumb.
    const Vec2 from = RectOf(*held.pTextName).ScreenRect().Center() - Vec2{0, 400};
    const Vec2 to = from + Vec2{0, list.pGeometry.pitch.y * Lines};
    FingerDown(thumb, 0);
    FingerDown(from, 1);
    constexpr int Moves = 20;
    // Twenty moves over ten lines, half a line each, so that the list follows the finger as in a
    // real drag.
    for (int move = 1; move <= Moves; ++move)
        FingerMove(Lerp(from, to, static_cast<float>(move) / Moves), 1);
    ASSERT_EQ(held.pIndex, 3 + Lines) << "the line under the thumb shows another floor";
    // Held still until the list no longer glides.
    Step(10);
    FingerUp(to, 1);
    // The thumb is lifted last, over the same button that it pressed. That would pass for a click
    // if only the button were compared, but the line has gone from floor 3 to floor 13.
    FingerUp(thumb, 0);
    Step(2);
    EXPECT_FALSE(Director().IsChangingMap());
    EXPECT_EQ(Data().pFloor, 0);
    EXPECT_EQ(Data().pGems, Gems);

    // A fresh tap on the same spot takes floor 13, so it was the old press that was dropped and
    // not the button that was dead.
    Tap(thumb);
    Settle();
    EXPECT_EQ(Data().pFloor, 3 + Lines);
    EXPECT_EQ(Data().pGems, Gems - Master::CalcTransGems(3 + Lines));
}

TEST_F(TradeTest, TheFirstTripIsPaidOnceAndItsGiftsSurviveTheArrivalsMessage) {
    CompleteTown();
    Data().pHasReturnStone = false;
    Data().pHasLanternNormal = true;
    Data().pMaxFloor = 1;
    Give(Res::Transtone, 2);
    TalkTo(Who::Transmage);
    // Kept from before the first tap, so that the second one lands on the same spot while the trip
    // is already under way.
    const Vec2 go = GetControl("転送").point;
    Tap(go);
    Wait(3);
    Tap(go);
    EXPECT_THAT(Settle(), testing::ContainsRegex("転送石を10個うけとった\n.*ランタン"));
    EXPECT_TRUE(Data().pHasReturnStone);
    // 100 gold less one fee of 30. A second payment would also show in the stones: 2 - 1 + 10 is
    // 11.
    EXPECT_EQ(Data().pGold, 70);
    EXPECT_EQ(Bags::Count(Res::Transtone), 11);
}

TEST_F(TradeTest, ThreeBagsAreSoldAtRisingPrices) {
    CompleteTown();
    SW::Set(BagSellerStatus, SW::BagSeller::Appeared);
    for (const int price : {500, 1000, 5000}) {
        // One gem short: the press is answered with silence, and the window stays open for the
        // second try.
        Data().pGems = price - 1;
        TalkTo(Who::BagSeller);
        EXPECT_EQ(Choose("購入する"), "");
        ++Data().pGems;
        EXPECT_EQ(Choose("購入する"), "バッグを一つ購入した\n");
        EXPECT_EQ(Data().pGems, 0);
    }
    // The first bag and the three bought ones.
    EXPECT_EQ(Saved().GetBagContainers().size(), 4u);
    EXPECT_EQ(TalkTo(Who::BagSeller), "もう譲れるバッグはもってないんだ\n");
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(TradeTest, TheBuyerPaysForTheLastUnit) {
    CompleteTown();
    Give(Res::Iron, 1);
    TalkTo(Who::Buyer);
    const CanvasItemSelector& picker = *Director().pCanvasItemSelector;
    Press(picker.pContainers->pItemContainer->pList->Entries<AssetButton>().front()->Object());
    Press(picker.pTextDoneButton->pText);
    Press("決定");
    // 100 gold and the 20 that one Iron brings.
    EXPECT_EQ(Data().pGold, 120);
    EXPECT_THAT(Bag()->pItemIds, IsEmpty());
}

TEST_F(TradeTest, TheBuyerBuysTheStackTheCountWasChosenForWhateverAThumbTouchedMeanwhile) {
    CompleteTown();
    // The resting thumb is lifted either together with the selling finger or apart from it, as
    // both orders end the touches differently.
    for (const bool liftTogether : {false, true}) {
        for (const GameItemPtr& item : Bag()->GetItems())
            Data().RemoveItem(item);
        const GameItemPtr stones = Give(Res::Stone, 40);
        const GameItemPtr ore = Give(Res::Iron, 1);
        const std::int64_t gold = Data().pGold;
        TalkTo(Who::Buyer);
        // Chooses the stones. The thumb then rests on the ore while the sell button is tapped, and
        // the count asked for next must still belong to the stones.
        Press(CellOf(stones).Object());
        const Vec2 thumb = CellOf(ore).Object().Position();
        const Vec2 sell = GetControl(Director().pCanvasItemSelector->pTextDoneButton->pText).point;
        TapWhileResting(sell, thumb, liftTogether);
        Press("最大");
        Press("決定");
        EXPECT_EQ(Data().pGold, gold + 40 * stones->GetUnitPrice()) << liftTogether;
        EXPECT_EQ(CountOf(Res::Stone), 0) << liftTogether;
        EXPECT_EQ(CountOf(Res::Iron), 1) << liftTogether;
        // Ends this sale, so that the next round can talk to the buyer again.
        Press("Close");
    }
}

TEST_F(TradeTest, TheBuyerNeverPaysForMoreThanTheStackHolds) {
    CompleteTown();
    const GameItemPtr stones = Give(Res::Stone, 40);
    const std::int64_t gold = Data().pGold;
    TalkTo(Who::Buyer);
    Press(CellOf(stones).Object());
    Press(Director().pCanvasItemSelector->pTextDoneButton->pText);
    Press("最大");
    // Whatever took some of the stack after the count was set.
    stones->pStack = 10;
    Press("決定");
    // A count of 40 against a stack of 10 cancels the whole sale; it is not cut down to the 10
    // that are left.
    EXPECT_EQ(Data().pGold, gold);
    EXPECT_EQ(CountOf(Res::Stone), 10);
}

TEST_F(TradeTest, TheBuyerPaysIntoAPurseThatTheMarketFilledWithoutCostingTheSave) {
    CompleteTown();
    Give(Res::Iron, 1);
    // As a market reply that brought the most gold a save keeps leaves it.
    Data().pGold = CountLimit - 1;
    Data().pGems = 7;
    TalkTo(Who::Buyer);
    const CanvasItemSelector& picker = *Director().pCanvasItemSelector;
    Press(picker.pContainers->pItemContainer->pList->Entries<AssetButton>().front()->Object());
    Press(picker.pTextDoneButton->pText);
    Press("決定");
    // The price on top of a full purse must not pass the limit, or the save could not be loaded.
    // The 7 gems show that it was, and the gold stays at the limit.
    ASSERT_TRUE(Data().Save());
    Start();
    EXPECT_EQ(Data().pGems, 7) << "the save was kept";
    EXPECT_EQ(Data().pGold, CountLimit - 1);
}

TEST_F(TradeTest, TheBuyerRefusesAChestThatHoldsAnythingAndBuysItEmpty) {
    CompleteTown();
    const GameItemPtr chest = GameItem::CreateWithAddonNoStack(Master::Addon::Type::WoodenChest, 1, Bag());
    const GameContainerPtr inside = Data().GetItemContainer(chest->id);
    for (int piece = 0; piece < 5; ++piece)
        GameItem::CreateWithEquip(Master::Item::Category::Armor, 0, inside);
    // Counts the chest and the five pieces in it, so a piece lost in the refused sale would show.
    const std::size_t items = Data().pItems.size();
    TalkTo(Who::Buyer);
    Press(CellOf(chest).Object());
    EXPECT_EQ(Choose("売却"), "中にアイテムが入っている箱は売れません\n");
    EXPECT_EQ(Data().pGold, 100);
    EXPECT_EQ(Data().pItems.size(), items);
    EXPECT_EQ(inside->GetItems().size(), 5u);

    for (const GameItemPtr& piece : inside->GetItems())
        Data().MoveItem(piece, Bag());
    // The same window is still open and the chest still chosen; only its contents have changed.
    Press("売却");
    EXPECT_EQ(Data().pGold, 200);
    EXPECT_FALSE(Data().GetItem(chest->id));
}

TEST_F(TradeTest, TheDragonSellsEachWareOnce) {
    Enter(3);
    const MapInfoPtr stock = Data().GetCurrentMapInfo();
    // The three lists run in parallel. Place 0 is Iron for 101 gold, place 1 is LavaStone for 7
    // gems: type 0 means gold and type 1 gems.
    stock->pDragonShopResModels = {static_cast<int>(Res::Iron), static_cast<int>(Res::LavaStone)};
    stock->pDragonShopPriceType = {0, 1};
    stock->pDragonShopPrice = {101, 7};
    TalkTo(Who::EarthDragon3);
    Press("鉄鉱石");
    // A new game has 100 gold, one less than the price.
    EXPECT_FALSE(IsEnabled("購入する"));
    Press("炎岩石");
    Press("購入する");
    // The press without enough gems must leave the stock as it was.
    EXPECT_EQ(stock->pDragonShopPrice.size(), 2u);
    Data().pGems = 7;
    Press("購入する");
    EXPECT_EQ(Bags::Count(Res::LavaStone), 1);
    EXPECT_EQ(Saved().pGems, 0);

    Data().pGold = 101;
    // With full bags the purchase is refused and the gold kept. Taking the LavaStone out frees the
    // place that the next press needs.
    FillBags(1);
    TalkTo(Who::EarthDragon3);
    Press("鉄鉱石");
    Press("購入する");
    EXPECT_EQ(Data().pGold, 101);
    Bags::Take(Res::LavaStone);
    Press("購入する");
    EXPECT_EQ(Data().pGold, 0);
    EXPECT_EQ(TalkTo(Who::EarthDragon3), "売れそうなものがないもぐん\n");
}

TEST_F(TradeTest, DragonPowersStackAndComeOncePerFloor) {
    Data().pMaxFloor = 4; // A new deepest floor would pay gems.
    Enter(3);
    const Hero& companion = Hire();
    Data().pGold = 399;
    TalkTo(Who::EarthDragon2);
    EXPECT_EQ(Choose("ゴールドで払う"), "お金が足りないもぐ！\n");
    EXPECT_EQ(Choose("ジェムで払う"), "ジェムが足りないもぐ！\n");
    Data().pGold = 400;
    // With these draws the power is attack, and 39 comes out as 4%.
    Random::Rules().Script({0, 39});
    Press("ゴールドで払う");
    EXPECT_EQ(Pauses(), 1);
    EXPECT_EQ(Settle(), "ドラゴンパワーで攻撃力が4%増加したもぐんっ！\n");
    EXPECT_EQ(Saved().pGold, 0);
    EXPECT_THAT(TalkTo(Who::EarthDragon2), HasSubstr("また別のフロア"));

    // A power is sold once per floor, so the second one needs another floor.
    Enter(4);
    Data().pGems = 10;
    TalkTo(Who::EarthDragon2);
    Random::Rules().Script({0, 65, 1});
    Press("ジェムで払う");
    EXPECT_THAT(Settle(), HasSubstr("6%"));
    // The second power joins the entry of the first: 4% and 6% make 10, bought 2 times. The
    // companion is checked to show that a power reaches more than the leader.
    EXPECT_THAT(companion.pStatusBase->pDragonPowers,
                ElementsAre(testing::FieldsAre(Master::DragonPower::Type::AttackIncreace, 10, 2)));
    EXPECT_EQ(Data().pGems, 0);
}

TEST_F(TradeTest, APaidPowerLastsThroughRestartsUntilTheExpeditionEnds) {
    Data().pHasReturnStone = true;
    Enter(3);
    const std::int64_t companion = Hire().id;
    Data().pGold = 400;
    TalkTo(Who::EarthDragon2);
    Random::Rules().Script({0, 39});
    Press("ゴールドで払う");
    Settle();
    const double attack = Leader().pStatus->pAtk;

    // As a phone that closes the game would.
    Start();
    EXPECT_EQ(Data().pGold, 0);
    EXPECT_DOUBLE_EQ(Leader().pStatus->pAtk, attack);
    EXPECT_THAT(Director().pParty->GetHeroWithID(companion)->pStatusBase->pDragonPowers,
                ElementsAre(testing::FieldsAre(Master::DragonPower::Type::AttackIncreace, 4, 1)));
    EXPECT_THAT(TalkTo(Who::EarthDragon2), HasSubstr("また別のフロア"));
    // Kept from the middle of the expedition, while the powers are still in it, for the older save
    // made below.
    const std::string saved = Data().ToJson();

    Press("Return");
    Settle();
    Start();
    EXPECT_THAT(Leader().pStatusBase->pDragonPowers, IsEmpty());
    EXPECT_LT(Leader().pStatus->pAtk, attack);

    // The save of a build that kept no powers.
    const std::string older = std::regex_replace(saved, std::regex(R"(,"pDragonPowers":\[[^\]]*\])"), "");
    // If the pattern had missed a field, the check for empty powers below would be testing the
    // wrong save.
    ASSERT_EQ(older.find("pDragonPowers"), std::string::npos);
    WriteSave(older);
    Start();
    // The missing field must not make the save unreadable; the expedition goes on at floor 3, just
    // without powers.
    EXPECT_EQ(Data().pFloor, 3);
    EXPECT_THAT(Leader().pStatusBase->pDragonPowers, IsEmpty());
}

TEST_F(TradeTest, AHeroDismissedOnTheExpeditionLeavesHerPowersBehind) {
    Enter(3);
    const std::int64_t companion = Hire().id;
    Data().pGold = 400;
    TalkTo(Who::EarthDragon2);
    Press("ゴールドで払う");
    Settle();
    ASSERT_THAT(Director().pParty->GetHeroWithID(companion)->pStatusBase->pDragonPowers, testing::SizeIs(1));

    Press("Party");
    Press(FindHeroEntry<HeroPanel>(*Director().pCanvasControl->pCanvasParty->pList, companion)->Object());
    Press("解雇");
    ReadMessages();
    Press("Close");
    // She is looked up among those for hire, since she has left the party. Checked again after the
    // restart, before the pointer is used.
    ASSERT_TRUE(Data().GetEmployStatusList(companion));
    ASSERT_TRUE(Data().Save()); // As the next floor's would.
    Start();
    ASSERT_TRUE(Data().GetEmployStatusList(companion));
    EXPECT_THAT(Data().GetEmployStatusList(companion)->pDragonPowers, IsEmpty())
        << "hired back at home, she would carry them into the next expedition";
    // Only the dismissed hero loses her power; the leader keeps his through the same save.
    EXPECT_THAT(Leader().pStatusBase->pDragonPowers, testing::SizeIs(1));
}

TEST_F(TradeTest, AnAdvertWatchedToItsEndPaysForThePower) {
    Enter(3);
    Data().pGold = 400;
    TalkTo(Who::EarthDragon2);
    Press("広告を見る");
    Press("スキップ");
    Step();
    EXPECT_THAT(ReadMessages(), HasSubstr("最後まで見てくれたら"));

    // Taken before the advert opens, to tap where the gold button was while the advert is showing.
    const Vec2 gold = GetControl("ゴールドで払う").point;
    Press("広告を見る");
    Tap(gold);
    // Calls the handler directly as well, so that the payment is refused by the dialog itself and
    // not just by whatever lies over the button.
    Director().pCanvasDragonPower->OnClickGold();
    EXPECT_THAT(Settle(), HasSubstr("増加したもぐんっ！"));
    // The gold would have covered the price, so an unchanged purse means that the advert alone
    // paid.
    EXPECT_EQ(Data().pGold, 400);
}

TEST_F(TradeTest, AFailedAdvertLeavesThePowerOnOffer) {
    Enter(3);
    Data().pGold = 400;
    TalkTo(Who::EarthDragon2);
    OccupyAdverts();
    EXPECT_EQ(Choose("広告を見る"), "・・通信に失敗したもぐ\n");
    Press("ゴールドで払う");
    // Empties the record of sounds, so that the one found below was played after the payment.
    TakeSounds();
    EXPECT_THAT(Settle(), HasSubstr("増加したもぐんっ！"));
    EXPECT_THAT(TakeSounds(), Contains(HasSubstr("Close")));
}

TEST_F(TradeTest, TheDragonsShopSellsNothingOnceTheCampIsLeftBehind) {
    Enter(3);
    const MapInfoPtr stock = Data().GetCurrentMapInfo();
    stock->pDragonShopResModels = {static_cast<int>(Res::Iron)};
    stock->pDragonShopPriceType = {1};
    // A price of 0 gems rules out an empty purse as the reason why nothing is sold.
    stock->pDragonShopPrice = {0};
    TalkTo(Who::EarthDragon3);
    Press("鉄鉱石");
    Kill(Leader());
    ASSERT_TRUE(WaitUntil(IsTalking, 30));
    ReadMessages();
    Press("購入する");
    Press("鉄鉱石");
    EXPECT_EQ(Bags::Count(Res::Iron), 0);
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(TradeTest, ADefeatedPartyIsNotChargedForAPower) {
    // The dialog is tried at two moments: as soon as the party has no leader, and later, once a
    // conversation has begun.
    for (const bool atHome : {false, true}) {
        Enter(3);
        Data().pGold = 4000;
        TalkTo(Who::EarthDragon2);
        Kill(Leader());
        ASSERT_TRUE(WaitUntil([atHome] { return atHome ? IsTalking() : !Director().pParty->GetLeader(); }, 30));
        ReadMessages();
        // Read only after the defeat, so that a change made by the defeat itself is not taken for
        // a charge.
        const std::int64_t gold = Data().pGold;
        Director().pCanvasDragonPower->OnClickGold();
        EXPECT_EQ(Data().pGold, gold);
        // The way home has to be finished before the next round enters floor 3 again.
        ASSERT_TRUE(WaitUntil([] { return Data().pFloor == 0; }, 30));
        Settle();
    }
}

TEST_F(TradeTest, APowerThatIsGoneIsNotChargedFor) {
    Enter(3);
    Data().pGold = 400;
    TalkTo(Who::EarthDragon2);
    // Marks the power as taken while the window is open. There is gold enough, so only this mark
    // can stop the sale, and the window has to close as well.
    Data().GetCurrentMapInfo()->pIsGettedDragonPower = true;
    Press("ゴールドで払う");
    EXPECT_EQ(Data().pGold, 400);
    EXPECT_EQ(Pauses(), 0);
}

} // namespace
} // namespace Deepcall::Testing
