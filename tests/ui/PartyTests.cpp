/*
 * Covers the party screen and the screens around it: the tavern, the gear screen and the grave
 * picker. Heroes move between party, tavern and grave while their gear must stay with the right
 * owner, in memory and in the save. Tests pick a hero's tile, press the buttons it offers and
 * check the data. Several keep ids or a Ref instead of a plain reference, because the hero may be
 * gone before the test ends.
 */
#include "creatures/enemies/Enemies.hpp"
#include "engine/storage/SaveFile.hpp"
#include "masterdata/Helm.hpp"
#include "masterdata/SW.hpp"
#include "support/UiTest.hpp"
#include "ui/screens/CanvasGraveSelector.hpp"
#include "ui/screens/CanvasHeroEmploy.hpp"
#include "ui/screens/CanvasParty.hpp"
#include "ui/screens/HeroPanel.hpp"
#include "world/map/MapLoader.hpp"

namespace Deepcall::Testing {
namespace {

using Job = Master::Hero::Job;
using WeaponType = Master::Weapon::Type;

class PartyTest : public UiTest {
protected:
    // The result is dereferenced without a check, so the party screen must be listing this hero.
    static HeroPanel& TileOf(const Hero& hero) {
        return *FindHeroEntry<HeroPanel>(*Hud().pCanvasParty->pList, hero.id);
    }
    void Select(const Hero& hero) { Press(TileOf(hero).Object()); }
};

TEST_F(PartyTest, ANewLeaderTakesTheFirstPlaceAndCannotBeDismissed) {
    Hero& first = Leader();
    Hero& witch = Hire(Job::Witch, 1);
    Press("Party");
    Select(first);
    EXPECT_FALSE(FindControl("解雇") || FindControl("Hold") || FindControl("リーダーにする") || Shows("冒険費用"));
    const Vec2 firstPlace = TileOf(first).Object().Position();

    Select(witch);
    EXPECT_TRUE(Shows("冒険費用"));
    Press("リーダーにする");
    // Gives the tiles time to change places before their positions are compared.
    Wait(0.3f);
    EXPECT_EQ(&Leader(), &witch);
    EXPECT_EQ(TileOf(witch).Object().Position(), firstPlace);
    // The witch was selected before her promotion, so the button is still there for her, unlike
    // for the first leader above. The press must be refused instead.
    Press("解雇");
    EXPECT_THAT(ReadMessages(), HasSubstr("リーダーは解雇できません"));
    Press("Close");
}

TEST_F(PartyTest, ADismissedHeroIsHiredBackForAHundredGold) {
    Hero& witch = Hire(Job::Witch, 30);
    // Id and name are copied now, because the reference cannot be counted on after the dismissal.
    const std::int64_t id = witch.id;
    const std::string name = witch.pStatus->pName;
    Press("Party");
    Select(witch);
    Press("Hold");
    Press("解雇");
    ReadMessages();
    Press("Close");
    EXPECT_EQ(Director().pParty->GetMemberCount(), 1);

    // One gold short of the price, so the button must stay disabled.
    Data().pGold = 99;
    Director().pCanvasHeroEmploy->Show();
    EXPECT_TRUE(Shows("1/10"));
    Press(name);
    EXPECT_FALSE(CanPress("雇う (100 G)"));
    Data().pGold = 100;
    // The gold was changed directly, and choosing her again makes the screen judge the price anew.
    Press(name);
    Press("雇う (100 G)");
    EXPECT_THAT(ReadMessages(), HasSubstr("パーティに追加しました"));
    EXPECT_EQ(Data().pGold, 0);
    EXPECT_TRUE(Director().pParty->IsAlive(id));
    Press("Close");
}

TEST_F(PartyTest, ACandidateWhoLeavesTheTavernTakesHerGearOutOfTheSave) {
    // An id is kept, not a handle, because Start loads the data afresh and the item has to be
    // looked up again.
    const std::int64_t helm = Give(Master::Helm::Type{1})->id;
    Hero& witch = Hire(Job::Witch, 1);
    const std::int64_t id = witch.id;
    Press("Party");
    Select(witch);
    Press("装備");
    Press("Slot2");
    Choose(Data().GetItem(helm));
    // The first press of this name opened the gear screen; this one puts the helm on.
    Press("装備");
    Press("Close");
    Press("解雇");
    ReadMessages();
    Press("Close");
    ASSERT_TRUE(Data().GetEmployStatusList(id));
    ASSERT_EQ(Data().GetItem(helm)->pContainerId, Data().GetEquipContainer()->id);

    // As an older build left the gear of a candidate who had gone.
    const std::int64_t stray = GameItem::CreateWithEquip(Category::Armor, 0, Data().GetEquipContainer())->id;
    const std::int64_t dagger = Leader().GetEquipId(EquipLayer::Weapon);
    ASSERT_TRUE(Data().Save());
    Start();
    EXPECT_FALSE(Data().GetItem(stray));
    EXPECT_TRUE(Data().GetItem(helm)) << "the candidate still wears it";
    EXPECT_EQ(Leader().GetEquipId(EquipLayer::Weapon), dagger);

    // Trips down the stair and home again, until a refresh of the tavern lets her go.
    SW::Set(SW::Index::JobUnlockOffset, SW::Flag::On);
    Leader().pStar = true;
    // The party is first set down off the map at (-5, -5) and the game steps, so the stair counts
    // as newly entered even if the party had arrived on it.
    const auto take = [this](Vec2 stair) {
        Director().pEnemies->Clear();
        Director().pParty->SetPartyMapPosition(-5, -5);
        Step(2);
        Director().pParty->SetPartyMapPosition(static_cast<int>(stair.x), static_cast<int>(stair.y));
        Step(2);
        Settle();
    };
    // Ends as soon as the tavern has let her go. The limit of 40 trips turns a refresh that never
    // comes into a failed check instead of an endless loop.
    for (int trip = 0; trip < 40 && Data().GetEmployStatusList(id); ++trip) {
        take(Director().pMapLoader->pDownStairPos);
        ASSERT_EQ(Data().pFloor, 1);
        take(Director().pMapLoader->pUpStairPos);
        ASSERT_EQ(Data().pFloor, 0);
    }
    ASSERT_FALSE(Data().GetEmployStatusList(id));
    std::optional<GameData> saved;
    // The file is read directly, before the next Start. Loading also drops gear that nobody wears
    // and would hide a helm that the arrival had left in the save.
    SaveFile(DataFolder(), GameData::GetSaveIdentifier()).Load([&saved](std::string_view json) {
        saved = GameData::FromJson(json);
        return saved.has_value();
    });
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->GetItem(helm)) << "the arrival's save";
    Start();
    EXPECT_FALSE(Data().GetItem(helm)) << "she took it along, and the arrival's save holds that";
    EXPECT_EQ(Leader().GetEquipId(EquipLayer::Weapon), dagger);
}

TEST_F(PartyTest, PartyAndTavernShareTheHoldLimit) {
    Data().pMaxEmployNum = 1;
    const std::int64_t candidate = Hire(Job::Archer, 1).id;
    Data().DismissalHero(candidate);
    const std::int64_t member = Hire(Job::Witch, 1).id;
    // The one allowed hold goes to a party member, so the tavern must count her too when it
    // refuses the candidate.
    Data().EmployHold(member, true);

    Director().pCanvasHeroEmploy->Show();
    GameObject& star =
        FindHeroEntry<HeroEmployLine>(*Director().pCanvasHeroEmploy->pList, candidate)->pButtonStar->Object();
    Press(star);
    EXPECT_FALSE(Data().GetEmployHold(candidate));
    EXPECT_TRUE(WaitUntil([&] { return Shows("これ以上ホールドできません"); }));
    // With the member released the count is back at 0, and the same press now succeeds.
    Data().EmployHold(member, false);
    Press(star);
    EXPECT_TRUE(Data().GetEmployHold(candidate));
    Press("Close");
}

TEST_F(PartyTest, AWornPieceIsComparedBeforeItIsChanged) {
    const GameItemPtr bow = Give(WeaponType::LongBow);
    const GameItemPtr sword = Give(WeaponType::Longsword);
    Press("Party");
    Select(Leader());
    Press("装備");
    Press("Slot1");
    EXPECT_TRUE(Shows("装備中 : "));
    Press("Entry", 1);
    Choose(sword);
    Choose(bow);
    Press("装備比較");
    Press("Close");
    Press("装備比較");
    Press("装備");
    // The bow was chosen last, but the leader cannot wield it, so it must not displace the sword.
    EXPECT_EQ(Leader().GetEquipId(EquipLayer::Weapon), sword->id);
    EXPECT_TRUE(FindControl(sword->GetName()));

    Press("Slot1");
    Press("外す");
    EXPECT_TRUE(FindControl("武器：未装備"));
    // One pause, not two: the gear screen stands in place of the party screen, which comes back on
    // Close.
    EXPECT_EQ(Pauses(), 1);
    Press("Close");
    EXPECT_TRUE(FindControl("装備")) << "the party screen selects the same hero again";
    Press("Close");
}

TEST_F(PartyTest, AHeroWhoHasJustDiedIsNeitherDressedNorDismissed) {
    const GameItemPtr helm = Give(Master::Helm::Type{1});
    // The Ref turns empty once the hero object is gone, which the wait below relies on.
    const Ref<Hero> witch = &Hire(Job::Witch, 1);
    EnterFloor(1);
    Kill(*witch);
    Press("Party");
    Select(*witch);
    Press("解雇");
    EXPECT_FALSE(Data().GetEmployStatusList(witch->id));

    Press("装備");
    Press("Slot2");
    Choose(helm);
    Press("装備");
    EXPECT_EQ(helm->pContainerId, Bag()->id);
    ASSERT_TRUE(WaitUntil([&] { return !witch; }));
    // Pressed while the gear screen still stands for a hero who no longer exists.
    Press("外す");
    for (int screen = 0; screen < 3; ++screen)
        Press("Close");
}

TEST_F(PartyTest, TheLeadComesBackFromAHeroWhoHasJustDied) {
    const std::int64_t leader = Leader().id;
    const Ref<Hero> witch = &Hire(Job::Witch, 1);
    EnterFloor(1);
    Kill(*witch);
    Press("Party");
    Select(*witch);
    Press("リーダーにする");
    // The lead had passed to the dying witch, and once she is gone it must return to the hero who
    // held it before.
    ASSERT_TRUE(WaitUntil([&] { return !witch; }));
    Press("装備");
    Press("Close");
    EXPECT_EQ(Leader().id, leader);
}

TEST_F(PartyTest, TheGravePickerAnswersWhileItStillPauses) {
    Hero& witch = Hire(Job::Witch, 1);
    const std::int64_t id = witch.id;
    // She is entered in the grave while still a member, and only then taken out of the party.
    Data().HeroToGrave(id);
    Director().pParty->Remove(&witch);
    std::int64_t chosen = 0;
    // The id is recorded only if exactly one pause is held during the call. A late answer leaves
    // 0, as does a callback that never ran, so one comparison checks both hero and timing.
    Director().pCanvasGraveSelector->ShowWithCallback([&](std::int64_t hero) { chosen = Pauses() == 1 ? hero : 0; });
    EXPECT_FALSE(CanPress("選択"));
    Press("Entry");
    Press("選択");
    EXPECT_EQ(chosen, id);
}

} // namespace

} // namespace Deepcall::Testing
