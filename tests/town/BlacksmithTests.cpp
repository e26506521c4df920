/*
 * Plays the blacksmith's screen through its buttons and dialogs, and checks what is paid, saved
 * and changed on the equipped weapon. Visit sets the weapon's level and the gold before the talk
 * opens the screen; a test then asks for a work, answers the questions and looks at the live data
 * or the save. The expected amounts follow from a price that grows with the level: one iron and
 * 30G at level 0, ten iron and 1000G at level 9. Where Pauses is checked after closing, 0 means
 * that the screen has let go of the game.
 */
#include "engine/base/Random.hpp"
#include "masterdata/Helm.hpp"
#include "town/TownTest.hpp"
#include "town/screens/CanvasEnhance.hpp"
#include "ui/dialogs/CanvasItemSelector.hpp"
#include "ui/dialogs/CanvasTalk.hpp"
#include "ui/items/Containers.hpp"
#include "ui/kit/ListView.hpp"

namespace Deepcall::Testing {
namespace {

using Soul = Master::Enemy::Type;

class BlacksmithTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        CompleteTown();
        mWeapon = Leader().GetEquipWeaponItem();
        mWeapon->pSlotNum = 0;
    }

    void Visit(int level_, std::int64_t gold_) {
        mWeapon->pEnhanceLevel = level_;
        Data().pGold = gold_;
        TalkTo(Who::Blacksmith);
    }

    // Answers the open question with the guaranteed work and returns what is said then; an empty
    // string means that nothing was said.
    std::string ChooseGuarantee() {
        Press(Director().pCanvasTalk->pButtonEnhance->Object());
        return ReadMessages();
    }

    // Still read for its id after a failure has removed the piece from the save.
    GameItemPtr mWeapon;
};

TEST_F(BlacksmithTest, ASuccessIsPaidSavedAndRefillsTheHero) {
    Give(Res::Iron, 3);
    Visit(0, 100);
    Leader().pStatus->pHp = 1;
    EXPECT_THAT(Choose("強化する"), testing::StartsWith("鉄鉱石1個と、お金30G で強化するくま！\nもしも失敗"));
    EXPECT_THAT(Choose("はい"), HasSubstr("付与されたくま！"));
    EXPECT_EQ(Saved().GetItem(mWeapon->id)->pEnhanceLevel, 1);
    EXPECT_EQ(Saved().pGold, 70);
    EXPECT_EQ(Bags::Count(Res::Iron), 2);
    EXPECT_EQ(Leader().pStatus->pHp, Leader().pStatus->pMaxHp);
    EXPECT_TRUE(Shows("＋1"));
}

TEST_F(BlacksmithTest, TheWorkIsOnThePieceChosenWhenItWasAskedForWhateverAThumbTouchedMeanwhile) {
    struct Case {
        const char* ask;
        std::vector<std::string_view> answers;
    };
    const GameItemPtr helm = Give(Master::Helm::Type::LeatherCap);
    // Worn, so that the helm has a cell in the equipment list for the thumb to rest on.
    Leader().SetEquipId(Defines::EquipLayer::Helm, helm->id);
    Give(Res::IceStone, 1);
    Give(Res::SoulSlot, 1);
    Visit(0, 100);
    const auto cells = Director().pCanvasEnhance->pEquipList->Entries<AssetButton>();
    const auto helmCell = std::ranges::find(cells, helm->id, &AssetButton::GetLongData);
    ASSERT_NE(helmCell, cells.end());
    const Vec2 thumb = (*helmCell)->Object().Position();

    for (const Case& work : {Case{"強化する", {"Material1", "はい"}}, Case{"スロット追加", {"はい"}}}) {
        TapWhileResting(GetControl(work.ask).point, thumb);
        ReadMessages();
        for (const std::string_view answer : work.answers)
            Choose(answer);
        ReadMessages();
    }
    EXPECT_EQ(std::pair(mWeapon->pEnhanceLevel, mWeapon->pSlotNum), std::pair(1, 1));
    EXPECT_EQ(std::pair(helm->pEnhanceLevel, helm->pSlotNum), std::pair(0, 0));
}

// Level 9 costs ten iron and 1000G. With 500G the first question already ends in a refusal, while
// the missing tenth iron is reported only after the yes.
TEST_F(BlacksmithTest, AShortageTakesNothing) {
    Give(Res::Iron, 9);
    Visit(9, 500);
    EXPECT_THAT(Choose("強化する"), HasSubstr("鉄鉱石が10個と、お金が1000G 必要くま！\n・・お金が足りないくま"));
    Data().pGold = 1000;
    Choose("強化する");
    EXPECT_THAT(Choose("はい"), HasSubstr("材料が足りないくま"));
    EXPECT_EQ(Data().pGold, 1000);
    EXPECT_EQ(Bags::Count(Res::Iron), 9);
}

TEST_F(BlacksmithTest, AFailureDestroysThePieceAndRescuesItsSoulsIntoAFullBag) {
    mWeapon->pSlotNum = 1;
    mWeapon->pSouls = {Soul::Rat};
    // Ten are the price and one stays behind, so its stack goes on holding a place in the bag,
    // which is still full when the soul is rescued.
    Give(Res::Iron, 11);
    FillBags(1);
    Visit(9, 1000);
    Choose("強化する");
    // Scripted just before the yes, so that the draw decides this work and is not used up by
    // something earlier.
    Random::Rules().Script({999});
    EXPECT_THAT(Choose("はい"), HasSubstr("なんとか救えたくま"));
    EXPECT_FALSE(Saved().GetItem(mWeapon->id));
    EXPECT_EQ(Bags::Count(Soul::Rat), 1);
    EXPECT_TRUE(Shows("何も装備していません"));
    EXPECT_FALSE(FindControl("強化する"));
    Press("Close");
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(BlacksmithTest, AStoneIsPickedButTheGuaranteeTakesIronAndGems) {
    Give(Res::IceStone, 1);
    Give(Res::SuperLavaStone, 1);
    Visit(5, 1000);
    Press("強化する");
    // Iron is offered although there is none, but turned off. Material1 is the ice stone and
    // Material2 the lava stone, so there must be no Material3.
    EXPECT_FALSE(IsEnabled("鉄鉱石（不足）"));
    EXPECT_FALSE(FindControl("Material3"));
    EXPECT_THAT(Choose("Material2"), HasSubstr("獄界炎石１個と、お金250G"));
    // One gem short of the price of ten, so the work is not done.
    Data().pGems = 9;
    EXPECT_EQ(ChooseGuarantee(), "");

    Data().pGems = 10;
    Press("強化する");
    Choose("氷岩石");
    EXPECT_THAT(ChooseGuarantee(), HasSubstr("材料が足りないくま"));

    // At level 5 the guarantee takes six iron, ten gems and 250G, from 1000 down to 750, and
    // leaves the ice stone although that was the material picked.
    Give(Res::Iron, 6);
    Press("強化する");
    Choose("氷岩石");
    ChooseGuarantee();
    EXPECT_EQ(mWeapon->pEnhanceLevel, 6);
    EXPECT_THAT((std::array{Saved().pGems, Saved().pGold, Bags::Count(Res::Iron), Bags::Count(Res::IceStone)}),
                ElementsAre(0, 750, 0, 1));
    EXPECT_EQ(Pauses(), 1);
}

TEST_F(BlacksmithTest, AnAdvertLocksTheScreenAndStandsInForTheGems) {
    Give(Res::Iron, 5);
    Visit(4, 200);
    Choose("強化する");
    Press(Director().pCanvasTalk->pButtonEnhanceAd->Object());
    CanvasEnhance& screen = *Director().pCanvasEnhance;
    // Both calls come while the advert is running and must change nothing: no question opens and
    // the screen stays.
    screen.OnClickEnhance();
    screen.Hide();
    EXPECT_TRUE(screen.IsShown());
    EXPECT_FALSE(IsTalking());

    ASSERT_TRUE(WaitUntil(IsTalking));
    EXPECT_THAT(ReadMessages(), HasSubstr("成功したくま"));
    EXPECT_EQ(Saved().GetItem(mWeapon->id)->pEnhanceLevel, 5);
    // A sum of 0 shows in one check that the 200G and the five iron are spent and that no gems
    // were needed.
    EXPECT_EQ(Data().pGems + Data().pGold + Bags::Count(Res::Iron), 0);
    Press("Close");
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(BlacksmithTest, ASkippedAdvertTakesNothing) {
    Give(Res::Iron, 4);
    Visit(3, 150);
    Choose("強化する");
    Press(Director().pCanvasTalk->pButtonEnhanceAd->Object());
    Press("スキップ");
    Step();
    EXPECT_THAT(ReadMessages(), HasSubstr("絶対強化"));
    EXPECT_EQ(Data().pGold, 150);
    Press("Close");
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(BlacksmithTest, AFailedAdvertTakesNothingAndFreesTheScreen) {
    Give(Res::Iron, 4);
    Visit(3, 150);
    Choose("強化する");
    OccupyAdverts();
    Press(Director().pCanvasTalk->pButtonEnhanceAd->Object());
    EXPECT_EQ(ReadMessages(), "・・通信に失敗したくま\n");
    EXPECT_EQ(Data().pGold, 150);
    EXPECT_EQ(mWeapon->pEnhanceLevel, 3);
    Press("Close");
    EXPECT_EQ(Pauses(), 0);
}

// Three slots become four for one of the two items and no gold. At four the button is gone, though
// another item is left in the bag.
TEST_F(BlacksmithTest, SlotsAreAddedUpToFour) {
    mWeapon->pSlotNum = 3;
    Give(Res::SoulSlot, 2);
    Visit(0, 0);
    Choose("スロット追加");
    Choose("はい");
    EXPECT_EQ(Saved().GetItem(mWeapon->id)->pSlotNum, 4);
    EXPECT_EQ(Bags::Count(Res::SoulSlot), 1);
    EXPECT_TRUE(FindControl("Slot4"));
    EXPECT_FALSE(FindControl("スロット追加"));
}

TEST_F(BlacksmithTest, SoulsFillTheSlotsInOrderAndOnlyRemovingOneHeals) {
    mWeapon->pSlotNum = 3;
    mWeapon->pSouls = {Soul::Rat};
    GiveSoul(Soul::Slime);
    Visit(0, 0);
    Leader().pStatus->pHp = 1;
    // The third slot is pressed, yet the soul lands right behind the Rat, as the souls are kept in
    // one list without gaps.
    Press("Slot3");
    const CanvasItemSelector& picker = *Director().pCanvasItemSelector;
    Press(picker.pContainers->pItemContainer->pList->Entries<AssetButton>().front()->Object());
    Press(picker.pTextDoneButton->pText);
    EXPECT_THAT(mWeapon->pSouls, ElementsAre(Soul::Rat, Soul::Slime));
    EXPECT_EQ(Bags::Count(Soul::Slime), 0);
    EXPECT_EQ(Leader().pStatus->pHp, 1);

    // With a full bag the soul has nowhere to go and stays in the weapon. Taking a stone out makes
    // room, the same presses then work, and the Slime moves up to the first slot.
    FillBags(1);
    Choose("Slot1");
    Press("魂を外す");
    EXPECT_THAT(FeedLines(), Contains("バッグに空きがないくま！"));
    Bags::Take(Res::Stone);
    Choose("Slot1");
    Press("魂を外す");
    EXPECT_THAT(mWeapon->pSouls, ElementsAre(Soul::Slime));
    EXPECT_EQ(Bags::Count(Soul::Rat), 1);
    EXPECT_EQ(Leader().pStatus->pHp, Leader().pStatus->pMaxHp);
}

} // namespace
} // namespace Deepcall::Testing
