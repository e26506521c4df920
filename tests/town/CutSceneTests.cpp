/*
 * Plays scripted scenes with the people and things on the floors, both to their end and cut short.
 * Address or TalkTo starts a scene, Press or Choose answers it, and Settle lets it run out and
 * returns what was said. Since prices are taken and progress is stored at certain moments of a
 * scene, the tests also look at the data halfway through or after a restart from the save. Where a
 * defeat or a change of map cuts a scene off, ExpectPlayableAtHome waits long enough for a
 * leftover step to show itself.
 */
#include "core/sprites/AtlasAnim.hpp"
#include "creatures/overlays/Gages.hpp"
#include "town/TownTest.hpp"
#include "town/screens/CanvasSoulSelector.hpp"
#include "ui/items/Containers.hpp"
#include "ui/kit/ListView.hpp"
#include "ui/screens/CanvasGraveSelector.hpp"
#include "world/floor/CaosGate.hpp"
#include "world/floor/TreasureGate.hpp"
#include "world/map/MapInfo.hpp"

namespace Deepcall::Testing {
namespace {

/// The conversations that go on over time while the world stands still.
class CutSceneTest : public TownTest {
protected:
    // The gate is written into the floor's data before the floor is entered, so that it is there
    // on arrival.
    void PlaceGoldTreasureGate() {
        const MapInfoPtr floor = Data().GetMapInfo(6);
        floor->pIsTreasureGate = MapInfo::TreasureGate::Present;
        floor->pTreasureGateColor = TreasureGate::Gold;
        Enter(6);
    }

    // Leaves a hired hero in the grave and out of the party, and a soul in the bag to offer. The
    // name is set before the burial, as PickGrave finds the grave by it.
    void BuryCompanion() {
        SW::Set(PriestStatus, SW::Priest::Idle);
        Enter(1);
        Hero& companion = Hire();
        companion.pStatusBase->pName = "リナ";
        Data().HeroToGrave(companion.id);
        Director().pParty->Remove(&companion);
        GiveSoul(Master::Enemy::Type::Slime);
    }

    std::string PickGrave() {
        TalkTo(Who::Priest);
        Press("リナ");
        Press(Director().pCanvasGraveSelector->pButtonSelect->Object());
        return ReadMessages();
    }

    void PickSoul() {
        EXPECT_FALSE(IsEnabled("捧げる"));
        Press(Director().pCanvasSoulSelector->pContainers->pItemContainer->pList->Entries<AssetButton>()[0]->Object());
        Choose("捧げる");
    }

    /// Whatever was left of the scene has had its time, and the game goes on at home.
    void ExpectPlayableAtHome() {
        ASSERT_TRUE(WaitUntil([] { return Data().pFloor == 0 && Director().pParty->GetLeader(); }, 30));
        Settle();
        // The one pause that may be counted afterwards. A leftover step of the scene that paused
        // or resumed the game during the 20 seconds would make the count differ from 1.
        Director().Pause();
        Wait(20);
        EXPECT_FALSE(IsTalking());
        EXPECT_EQ(Pauses(), 1);
        Director().Resume();
        EXPECT_TRUE(Director().pGages->Object().IsActiveSelf());
    }
};

TEST_F(CutSceneTest, TheSageComesForthAndTheMendedCrystalLeadsBelow) {
    Enter(50);
    EXPECT_EQ(TalkTo(Who::GateCristalBroken), "クリスタルは砕けている\n");
    Address(Who::CaosGate);
    const Vec2 spawn = Find(Who::Verusitu)->GetFootPos();
    // Long into the scene, but before the sage speaks: the game is held although no dialog is
    // open.
    Wait(15.8f);
    EXPECT_FALSE(IsTalking());
    EXPECT_EQ(Pauses(), 1);
    EXPECT_THAT(Settle(), HasSubstr("名はベルシツ"));
    EXPECT_EQ(Find(Who::Verusitu)->GetFootPos(), spawn - Vec2(0, 2));
    EXPECT_EQ(TalkTo(Who::CaosGate), "クリスタルに手をかざすがよい\n");

    Address(Who::GateCristalBroken);
    EXPECT_THAT(Settle(), HasSubstr("均衡は保たれた"));
    EXPECT_FALSE(Find(Who::Verusitu) || Find(Who::GateCristalBroken));
    EXPECT_FALSE(Find(Who::CaosGate)->Object().Get<CaosGate>()->IsOpened());
    EXPECT_TRUE(HasPortrait(Master::Avatar::Type::NpcVerusitu));
    Wait(2.1f);
    EXPECT_EQ(Music(), "Musics/MusicFloor");
    EXPECT_EQ(TalkTo(Who::CaosGate), "カオスゲートは閉ざされている\n");

    TalkTo(Who::GateCristal);
    Press("はい");
    Settle();
    EXPECT_EQ(Saved().pFloor, 51);
}

TEST_F(CutSceneTest, ASwitchOpensTheCagesOnce) {
    Enter(5);
    const auto countCageEffects = [] { return Scene::FindWithTag("effect").size(); };
    const std::size_t before = countCageEffects();
    Address(Who::Switch);
    Wait(0.5f);
    EXPECT_GT(countCageEffects(), before);
    // Used a second time, the switch must stay still, so its animation may not be playing.
    Address(Who::Switch);
    EXPECT_FALSE(Find(Who::Switch)->GetAtlasAnim()->IsPlaying());
}

TEST_F(CutSceneTest, TheTreasureGateTakesTheKeyOfItsColourOnArrival) {
    PlaceGoldTreasureGate();
    Give(Res::TreasureKeyWhite, 1);
    EXPECT_EQ(TalkTo(Who::TreasureGate), "この扉に合う鍵を持っていないようです\n");

    Give(Res::TreasureKeyGold, 2);
    TalkTo(Who::TreasureGate);
    EXPECT_TRUE(Shows("宝物庫 【金】"));
    const glm::ivec2 cell = LeaderCell();
    Press("はい");
    ASSERT_TRUE(WaitUntil([] { return Director().IsChangingMap(); }));
    // Read while the map is still changing: the key is taken only on arrival, which leaves one of
    // the two in the save.
    EXPECT_EQ(Bags::Count(Res::TreasureKeyGold), 2);
    Settle();
    const GameData saved = Saved();
    EXPECT_EQ(saved.pFloor, -1);
    EXPECT_EQ(saved.TotalItemInBag(GameItem::Category::Resource, Res::TreasureKeyGold), 1);
    EXPECT_EQ(glm::ivec2(saved.pTreasureBackupX, saved.pTreasureBackupY), cell);

    Enter(6);
    EXPECT_EQ(TalkTo(Who::TreasureGate), "");
}

TEST_F(CutSceneTest, ThePriestTradesASoulAndHalfTheBloodForALife) {
    BuryCompanion();
    CreatureStatus& donor = *Leader().pStatus;
    donor.pMaxHp = 100;
    donor.pHp = 50;
    // Without recovery, health changes only through the scene. The priest takes half of the
    // maximum, 50 of 100, and the donor has to outlive it: 50 is refused and 51 leaves 1.
    donor.pHpRecovValue = 0;
    EXPECT_THAT(PickGrave(), HasSubstr("採血に必要な体力がない"));
    EXPECT_EQ(Pauses(), 0);

    donor.pHp = 51;
    PickGrave();
    PickSoul();
    Wait(1);
    EXPECT_EQ(donor.pHp, 1);
    EXPECT_EQ(Bags::Count(Master::Enemy::Type::Slime), 0);
    EXPECT_EQ(Settle(), "リナは息を吹き返した！\n");
    EXPECT_EQ(Director().pParty->GetMemberCount(), 2);
}

TEST_F(CutSceneTest, TheDragonsBedSavesTheFeeWithTheRestItBuys) {
    Enter(9);
    Leader().pStatus->pHp = 1;
    Data().pGold = 124;
    EXPECT_THAT(TalkTo(Who::Bed), HasSubstr(" 125G "));
    EXPECT_EQ(Choose("はい"), "お金が足りていないもぐ\n");
    EXPECT_EQ(Data().pGold, 124);

    Data().pGold = 125;
    // Puts the 125G and the low health into the save, as the state that the restart below has to
    // bring back.
    ASSERT_TRUE(Data().Save());
    TalkTo(Who::Bed);
    Press("はい");
    // Closed in the dark, as a phone may close the game: neither the price nor the rest reached the save.
    Wait(0.5f);
    Start();
    EXPECT_EQ(Data().pGold, 125);
    EXPECT_EQ(Leader().pStatus->pHp, 1);

    TalkTo(Who::Bed);
    Press("はい");
    EXPECT_EQ(Settle(), "体力が回復した\n");
    EXPECT_EQ(Leader().pStatus->pHp, Leader().pStatus->pMaxHp);
    // Another restart, to show that the payment and the rest are both in the save by now.
    Start();
    EXPECT_EQ(Data().pGold, 0);
    EXPECT_EQ(Leader().pStatus->pHp, Leader().pStatus->pMaxHp);
}

TEST_F(CutSceneTest, ADefeatCutsTheSageOff) {
    Enter(50);
    Address(Who::CaosGate);
    Kill(Leader());
    ExpectPlayableAtHome();
    EXPECT_EQ(SW::Get(VerusituStatus), SW::Verusitu::None);
}

TEST_F(CutSceneTest, ADefeatCutsTheTreasureGateOffAndLeavesTheKey) {
    PlaceGoldTreasureGate();
    Give(Res::TreasureKeyGold, 1);
    TalkTo(Who::TreasureGate);
    Press("はい");
    Kill(Leader());
    ExpectPlayableAtHome();
    EXPECT_EQ(Bags::Count(Res::TreasureKeyGold), 1);
}

TEST_F(CutSceneTest, ADefeatTakesOverTheBedsFade) {
    Enter(4);
    TalkTo(Who::Bed);
    Press("はい");
    Kill(Leader());
    ExpectPlayableAtHome();
}

// The opposite order to the test before: the question stays open until the defeat has taken the
// leader away, and only then is it answered.
TEST_F(CutSceneTest, TheBedDoesNotTakeOverTheFadeOfADefeat) {
    Enter(4);
    TalkTo(Who::Bed);
    Kill(Leader());
    ASSERT_TRUE(WaitUntil([] { return !Director().pParty->GetLeader(); }));
    Press("はい");
    ExpectPlayableAtHome();
}

TEST_F(CutSceneTest, AChangeOfMapCutsTheResurrectionOff) {
    BuryCompanion();
    PickGrave();
    PickSoul();
    // Leaves while the resurrection is under way; the companion may not join later, so the party
    // stays at one.
    Enter(0);
    ExpectPlayableAtHome();
    EXPECT_EQ(Director().pParty->GetMemberCount(), 1);
}

TEST_F(CutSceneTest, ACrystalSceneThatWasCutOffCanBePlayedAgain) {
    // Stands in for the sage's first scene, which is not played here.
    SW::Set(VerusituStatus, SW::Verusitu::Appeared);
    // Before the gate closes, and while the camera is on the sage.
    for (const float seconds : {0.5f, 9.5f}) {
        Enter(50);
        Address(Who::GateCristalBroken);
        Wait(seconds);
        Kill(Leader());
        // Asserted here too, since a failed assertion inside the helper leaves only the helper,
        // and this loop would go on.
        ASSERT_TRUE(WaitUntil([] { return Data().pFloor == 0; }, 30));
        ExpectPlayableAtHome();
        // Progress is unchanged by the cut, so the next turn can start the scene over; the full
        // run at the end is what sets Complete.
        EXPECT_EQ(SW::Get(VerusituStatus), SW::Verusitu::Appeared);
    }
    Enter(50);
    Address(Who::GateCristalBroken);
    Settle();
    EXPECT_EQ(SW::Get(VerusituStatus), SW::Verusitu::Complete);
}

TEST_F(CutSceneTest, AGateThatGoesBeforeItOpensCutsItsSceneOff) {
    PlaceGoldTreasureGate();
    Give(Res::TreasureKeyGold, 1);
    TalkTo(Who::TreasureGate);
    Press("はい");
    // Within the moment before the scene opens the gate, whose steps hold it by reference.
    Director().pNpcs->RemoveNPC(*Find(Who::TreasureGate));
    // Time enough for the scene to go on if it could. It has to stop with its gate: no travel, no
    // key taken and no pause left behind.
    Wait(10);
    EXPECT_EQ(Data().pFloor, 6);
    EXPECT_EQ(Bags::Count(Res::TreasureKeyGold), 1);
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(CutSceneTest, AChangeOfMapCutsTheDragonsGlowOff) {
    Enter(3);
    Data().pGold = 400;
    TalkTo(Who::EarthDragon2);
    Press("ゴールドで払う");
    // Comes right after the payment is chosen, while the dragon's scene is still under way.
    JumpTo(0, 50, 68);
    EXPECT_FALSE(IsTalking());
    ExpectPlayableAtHome();
}

} // namespace
} // namespace Deepcall::Testing
