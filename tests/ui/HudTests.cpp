/*
 * Checks that the HUD follows the game state: which buttons it offers, what its labels and
 * counters say, and how the shortcut bar is filled, used and cleared. Most tests change the data
 * or the party directly, let the game run on with Step or Wait, and then look at what the HUD
 * shows. Presses on Return start a change of map, so Settle follows before the new floor is
 * checked. Two tests deal with geometry, and one compares screenshots to find where things are
 * really drawn.
 */
#include "core/Floors.hpp"
#include "creatures/buffs/BuffsForCreature.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "masterdata/SW.hpp"
#include "support/Showcase.hpp"
#include "support/UiTest.hpp"
#include "ui/hud/BagButtons.hpp"
#include "ui/hud/ButtonShortcut.hpp"
#include "ui/hud/CanvasShortcutSetting.hpp"
#include "ui/hud/HeroMiniPanel.hpp"
#include "ui/hud/TargetLine.hpp"
#include "ui/kit/Theme.hpp"
#include "world/floor/FloorInfo.hpp"

namespace Deepcall::Testing {
namespace {

using Job = Master::Hero::Job;

class HudTest : public UiTest {
protected:
    static GameObject& BarSlot(int index) { return *Hud().pShortcuts->Object().Child(index); }
    // The bar holds its slots as direct children, while the setting screen's are reached through
    // its list. The same index names two different objects.
    static GameObject& SettingSlot(int index) {
        return Hud().pShortcutSetting->pShortcuts->Entries<ButtonShortcut>().at(index)->Object();
    }
};

TEST_F(HudTest, FollowsTheGameStateWhileTheWorldRuns) {
    EXPECT_TRUE(Shows("地上"));
    EXPECT_FALSE(FindControl("Lantern") || FindControl("Return") || FindControl("Follow") || FindControl("Bag2"));

    Data().pGold = 1234;
    Data().pHasLanternNormal = Data().pHasReturnStone = true;
    Data().CreateContainer(Master::Container::Type::Bag, GameContainer::Place::Personal);
    Hire(Job::Witch, 1);
    Give(Resource::Stone, 30);
    Give(Resource::Moss, 5);
    // The data was changed behind the HUD's back, so it needs time to notice by itself.
    Wait(1.1f);
    EXPECT_TRUE(Shows("1234 G"));
    // The counters count places, not units: 30 stones and 5 moss take two.
    EXPECT_EQ(Hud().pBagButtons->pBagCounter[0]->pText, "2");
    EXPECT_EQ(Hud().pBagButtons->pBagCounter[1]->pText, "0");
    // The comparison is exact, so a change to the width or spacing of these buttons must be
    // carried over here.
    EXPECT_EQ(GetControl("Return").point.x - GetControl("Lantern").point.x, 112);

    Press("Follow");
    EXPECT_TRUE(Data().pIsStay);
    EnterFloor(1);
    EXPECT_TRUE(Shows("地下 1 階"));
    EXPECT_EQ(Hud().pMiniHeroes->Object().ChildCount(), 2);
    Press("Lantern");
    EXPECT_TRUE(Data().pLanternOn);
    EXPECT_EQ(SW::Get(SW::Index::FirstLantern), 1);
}

TEST_F(HudTest, NamesTheNewFloorBehindAMessageThatGreetsTheParty) {
    JumpTo(2, Master::GetTransPointX(2), Master::GetTransPointY(2));
    EXPECT_TRUE(IsTalking());
    // Read while the talk is still up, so the name must already be in place before the message is
    // dismissed.
    EXPECT_EQ(Hud().pTextFloor->pText, "地下 2 階");
    Settle();
}

TEST_F(HudTest, TheAddonButtonIsJudgedOnAChangeOfFloor) {
    Data().pFieldLevel = 5;
    Data().pHasReturnStone = true;
    // The level is high enough and time has passed, yet no button comes, because no change of
    // floor has happened so far.
    Wait(1.1f);
    EXPECT_FALSE(FindControl("Addon"));

    EnterFloor(1);
    Press("Return");
    Settle();
    Step();
    Press("Addon");
    EXPECT_EQ(Hud().GetViewMode(), CanvasControl::ViewMode::Edit);
    // Edit mode takes the Party button away.
    EXPECT_FALSE(FindControl("Party"));
}

TEST_F(HudTest, ReturningEndsTheMealAndLeavesTheDeadBehind) {
    Data().pHasReturnStone = true;
    Hero& witch = Hire(Job::Witch, 1);
    EnterFloor(1);
    Leader().pStatusBase->pFoodType = static_cast<int>(Resource::Bread);
    Kill(witch);

    Press("Return");
    Settle();
    EXPECT_EQ(Data().pFloor, 0);
    // The witch died below and is not brought home, so the leader is the one member left.
    EXPECT_EQ(Director().pParty->GetMemberCount(), 1);
    EXPECT_EQ(Leader().pStatusBase->pFoodType, CreatureStatus::NoFood);
}

TEST_F(HudTest, ReturnDoesNothingWhileTheLastHeroDies) {
    Data().pHasReturnStone = true;
    EnterFloor(1);
    Kill(Leader());
    // Pressed in the moment between the death and the talk, when a change of map would cut across
    // the defeat.
    Press("Return");
    EXPECT_FALSE(Director().IsChangingMap());
    ASSERT_TRUE(WaitUntil(IsTalking));
    Settle();
    EXPECT_TRUE(Leader().Object().IsActiveInHierarchy());
}

TEST_F(HudTest, OnAVisitOnlyTheWayHomeIsOffered) {
    // Both tools are owned, so a missing Lantern button can only be due to the visit.
    Data().pHasLanternNormal = Data().pHasReturnStone = true;
    Step();
    Showcase::Open("Visit");
    Hud().SetViewMode(CanvasControl::ViewMode::Edit);
    Wait(1.1f);
    ASSERT_EQ(Controls().size(), 1u);
    Press("Return");
    Settle();
    // Party is hidden in Edit mode, so finding it shows that the mode set during the visit no
    // longer holds.
    EXPECT_TRUE(Shows("地上") && FindControl("Lantern") && FindControl("Party"));
}

TEST_F(HudTest, LeavingTheTreasureRoomIsAskedAbout) {
    Data().pHasReturnStone = Data().pIsTreasureRoom = true;
    Data().pTreasureBackupFloorNo = 12;
    JumpTo(Floors::TreasureRoom, 0, 0);
    Settle();
    Step();
    // The floor in the label comes from the stored 12, since the treasure room has a floor number
    // of its own.
    EXPECT_TRUE(Shows("地下 12 階\n- 宝物庫 -"));
    // "No" has to come first. The check at the head of the second pass then proves that the party
    // stayed, and the one after the loop that "yes" took it home.
    for (const char* answer : {"いいえ", "はい"}) {
        EXPECT_EQ(Data().pFloor, Floors::TreasureRoom);
        Press("Return");
        Answer(answer);
        Settle();
    }
    EXPECT_EQ(Data().pFloor, Floors::Home);
}

TEST_F(HudTest, TheTargetLineLingersAfterTheLock) {
    EnterFloor(1);
    Director().pEnemies->Clear();
    Enemy* rare =
        Director().pEnemies->Add(Master::Enemy::Type::Golem, Leader().GetFootPos() + Vec2{3, 0}, 1, false, true, false);
    Leader().SetLockedTarget(rare);
    Step();
    const std::string line = std::string(Master::Enemy::LocNames[Master::Enemy::Type::Golem]) + " [レア]";
    EXPECT_TRUE(Shows(line));

    Director().pEnemies->Clear();
    // The line is still there after 1.3 seconds and gone after 1.3 + 0.4 = 1.7, so the end of its
    // time must lie between the two.
    Wait(1.3f);
    EXPECT_TRUE(Shows(line));
    Wait(0.4f);
    EXPECT_FALSE(Shows(line));
}

/// The rows, counted from the top, in which two pictures of the same size differ; {height, -1} when none do.
std::pair<int, int> rowsThatDiffer(const Picture& picture_, const Picture& other_) {
    // The start values lie outside the picture on opposite sides, so the first differing row
    // replaces both. If rows 10 to 14 of 100 differ, {100, -1} becomes {10, 10} and ends as {10,
    // 14}. Without a difference first stays greater than second, which callers can test for.
    std::pair rows{picture_.height, -1};
    for (int y = 0; y < picture_.height; ++y) {
        for (int x = 0; x < picture_.width; ++x) {
            if (picture_.At(x, y) != other_.At(x, y))
                rows = {std::min(rows.first, y), std::max(rows.second, y)};
        }
    }
    return rows;
}

// On arrival beside a monster the line that names it and the banner that names the floor are read together. Each is
// found in the picture by what hiding it changes, at window sizes where a logical pixel is larger, smaller or uneven.
TEST_F(HudTest, TheTargetLineStaysClearOfTheFloorBannerAtEveryWindowSize) {
    constexpr float LeastGap = Theme::Gap;
    EnterFloor(2);
    Text& title = *Director().pFloorInfo->pTextFloor;
    // Waits until the title is fully opaque. During a fade two pictures would differ by more than
    // the object hidden between them.
    ASSERT_TRUE(WaitUntil([&] { return title.IsRunning() && title.pColor.a == 1; }));
    Director().pEnemies->Clear();
    Leader().SetLockedTarget(Director().pEnemies->Add(Master::Enemy::Type::Slime, Leader().GetFootPos() + Vec2{1, 0}, 1,
                                                      false, false, false));
    Step();
    GameObject& line = *Hud().Object().Get<TargetLine>()->pTargetLinePanel;
    ASSERT_TRUE(line.IsActiveSelf());

    for (const float scale : {0.5f, 540.0f / 640, 1.0f, 1.3f, 2.0f}) {
        SCOPED_TRACE(scale);
        const Picture both = Screenshot(scale);
        // One object is hidden at a time and shown again before the next picture, so each pair
        // differs by that object alone.
        line.SetActive(false);
        const Picture withoutLine = Screenshot(scale);
        line.SetActive(true);
        title.Object().SetActive(false);
        const Picture withoutTitle = Screenshot(scale);
        title.Object().SetActive(true);

        const auto [lineTop, lineBottom] = rowsThatDiffer(both, withoutLine);
        const auto [titleTop, titleBottom] = rowsThatDiffer(both, withoutTitle);
        // If hiding the line changed no pixel, the top would be greater than the bottom and the
        // gap below would mean nothing.
        ASSERT_LE(lineTop, lineBottom);
        ASSERT_LE(titleTop, titleBottom);
        // Both rows belong to their objects, hence the - 1: a line ending at row 40 and a title
        // starting at 49 have 8 rows between them. The least gap is in logical pixels and grows
        // with the scale.
        EXPECT_GE(static_cast<float>(titleTop - lineBottom - 1), LeastGap * scale);
    }
}

TEST_F(HudTest, TheFlameIconFreezesUnderItsPotion) {
    Director().pIsFlameMap = true;
    Step();
    Leader().pBuffs->Add(Leader(), Buff::Type::ColdPot, 1);
    // The flames are over, but the icon may not follow while the potion lasts. It goes together
    // with the potion's own icon.
    Director().pIsFlameMap = false;
    Step();
    EXPECT_TRUE(Scene::Find("StatusFlame") && Scene::Find("StatusResistFlame"));
    Leader().pBuffs->Remove(Buff::Type::ColdPot);
    Step();
    EXPECT_FALSE(Scene::Find("StatusFlame") || Scene::Find("StatusResistFlame"));
}

TEST_F(HudTest, AnItemIsPutOnTheBarUsedAndTakenOff) {
    const GameItemPtr stone = Give(Resource::Stone);
    const GameItemPtr potion = Give(Resource::HealPotion, 3);
    Press("ButtonShortcutSetting");
    Press(SettingSlot(2));
    // The setting screen and the picker opened from it hold one pause each, so a count still at 2
    // means the picker is open.
    EXPECT_EQ(Pauses(), 2);
    // With the leader alone in the party, the entry after the hero is the one that leads to the
    // items.
    Press("Entry", 1);
    Choose(stone);
    Press("セット");
    EXPECT_EQ(Pauses(), 2) << "what cannot be used cannot be chosen";
    Choose(potion);
    Press("セット");
    Press("Close");

    Leader().pStatus->pHp = 1;
    // A short hold must use one potion and no more: 3 - 1 = 2.
    Hold(BarSlot(2), 0.1f);
    EXPECT_EQ(CountOf(Resource::HealPotion), 2);
    // The reference is kept while the setting screen is opened again, so the same slot object must
    // be cleared in place.
    const ButtonShortcut& slot = *BarSlot(2).Get<ButtonShortcut>();
    EXPECT_EQ(slot.pTextNum->pText, "2");
    EXPECT_GT(slot.pImageGage->pFillAmount, 0.5f);
    EXPECT_FALSE(Hud().IsPushedShortcut(2));

    Press("ButtonShortcutSetting");
    Press(SettingSlot(2));
    Press("解除");
    Press("Close");
    EXPECT_EQ(slot.pType, ButtonShortcut::Type::None);
}

TEST_F(HudTest, ASkillLeavesTheBarWithItsHero) {
    Hero& witch = Hire(Job::Witch, 10);
    // front() needs a list that is not empty, so the witch has to be hired with at least one
    // usable skill.
    const Master::Skill::Type skill = witch.GetUsableSkills().front();
    Press("ButtonShortcutSetting");
    Press(SettingSlot(0));
    Press("Entry", 1);
    Press(Master::Skill::LocNames[skill]);
    EXPECT_TRUE(Shows(fmt::format("消費MP：{}", Master::Skill::Costs[skill])));
    Press("セット");
    Press("Close");
    const ButtonShortcut& slot = *BarSlot(0).Get<ButtonShortcut>();
    // A skill shortcut stores its hero's id beside the skill, which ties it to her place in the
    // party.
    EXPECT_EQ(slot.pShortcutHeroId, witch.id);
    EXPECT_EQ(slot.pShortcutId, static_cast<int>(skill));

    Director().pParty->Remove(&witch);
    Step();
    EXPECT_EQ(slot.pType, ButtonShortcut::Type::None);
}

TEST_F(HudTest, TheLeftHandedLayoutIsMirrored) {
    const float party = GetControl("Party").point.x;
    const float bag = GetControl("Bag1").point.x;
    Press("ButtonShortcutSetting");
    Press("左手");
    Press("Close");
    // Mirrored about the middle of a layout 640 wide: a control at 100 moves to 540.
    EXPECT_EQ(GetControl("Party").point.x, 640 - party);
    EXPECT_EQ(GetControl("Bag1").point.x, 640 - bag);
}

TEST_F(HudTest, TheBandsKeepTheLeaderOnThePixelGridWithOneRowOfShortcutsOrTwo) {
    for (const int slots : {9, GameData::MaxShortcutNum}) {
        Data().pShortcutNum = slots;
        // The number was written straight into the data, so the bar has to be told to rebuild
        // itself.
        Hud().RefreshShortcuts();
        Wait(1.1f);
        // The difference of the two heights must divide by 4 with nothing left: 404 passes, 402
        // leaves 2 and fails.
        EXPECT_EQ(std::fmod(Director().pLookPosition->Height() - Director().pGraySheetBottom->Height(), 4.0f), 0);
        // Slots count from 0, so with nine of them the last is 8.
        EXPECT_TRUE(FindControl("ButtonShortcut", slots - 1) && FindControl("ButtonShortcutSetting"));
    }
}

} // namespace

} // namespace Deepcall::Testing
