/*
 * Keeps the HUD in step with the game state by polling it. The floor, gold, gems, lantern and
 * return stone are read on each Update outside a pause, while the bags, the follow button and the
 * layout run on a timer of about a second that the pause check doesn't cover. The shortcut bar is
 * not polled: InitButtons builds it, and RefreshShortcuts must be called when the slots change.
 * The two battle banners are switched together so that at most one is shown.
 */
#include "ui/hud/CanvasControl.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/scene/Time.hpp"
#include "ui/hud/BagButtons.hpp"
#include "ui/hud/BattleBanner.hpp"
#include "ui/hud/ButtonShortcut.hpp"
#include "ui/hud/HeroMiniPanel.hpp"
#include "ui/kit/Roster.hpp"

#include <fmt/core.h>

namespace Deepcall {
namespace {

constexpr float CounterSeconds = 1;
/// How far the lantern and the return button stand from the middle when both are there.
constexpr float ReturnOffset = 56;

// From the top of the shortcut bar, at the side of the hand that is free.
constexpr Vec2 PartyButton{48, 50};
constexpr Vec2 FollowButton{154, 50};
constexpr Vec2 AddonButton{48, 130};

std::string floorCaption(const GameData& data_) {
    if (data_.pFloor == Floors::Home)
        return "地上";
    // In the treasure room pFloor holds that room's own marker and not a depth, so the number
    // comes from pTreasureBackupFloorNo.
    if (data_.pFloor == Floors::TreasureRoom)
        return fmt::format("地下 {} 階\n- 宝物庫 -", data_.pTreasureBackupFloorNo);
    return fmt::format("地下 {} 階", data_.pFloor);
}

void setLocalX(const Component& control_, float x_) {
    control_.Object().SetLocalPosition({x_, control_.Object().LocalPosition().y});
}

} // namespace

void CanvasControl::Update() {
    if (!DirectorMain::Instance().isPause()) {
        RedrawFloor();
        ForceRedrawGold();
        ForceRedrawGems();
        redrawLantern();
        redrawReturnStone();
    }
    mLastBagTime -= Time::Delta();
    if (mLastBagTime <= 0) {
        // Adding the period, not resetting to it, carries the overshoot on: a timer at -0.02 goes
        // to 0.98. After a very long frame it is still negative, and the next few frames redraw as
        // well.
        mLastBagTime += CounterSeconds;
        redrawCounters();
    }
}

void CanvasControl::ForceRedrawGold() {
    pTextGold->pText = std::to_string(GameData::Instance().pGold) + " G";
}

void CanvasControl::ForceRedrawGems() {
    pTextGems->pText = std::to_string(GameData::Instance().pGems);
}

void CanvasControl::ForceRedrawController() {
    const bool reversed = GameData::Instance().pReverseController;
    const Vec2 bar = pShortcutRectTransform->Size();
    pGraysheetBottom->SetHeight(bar.y);

    // Mirrors x across the bar's width and counts y from its top. With a bar 400 wide and 100 high
    // the party button stands at (48, 150), or at (352, 150) when reversed.
    const auto place = [&](const Button& button, Vec2 position) {
        RectOf(button).SetAnchoredPosition({reversed ? bar.x - position.x : position.x, bar.y + position.y});
    };
    place(*pButtonParty, PartyButton);
    place(*pButtonFollowMode, FollowButton);
    place(*pButtonAddon, AddonButton);
    // The bag row is centred on the bar, so the hand changes its alignment and not its position.
    RectOf(*pBagsLayoutGroup).SetAnchoredPosition({bar.x / 2, bar.y + PartyButton.y});

    pStatusLayoutGroup->pAlign = reversed ? Anchor::TopRight : Anchor::TopLeft;
    pBagsLayoutGroup->pAlign = reversed ? Anchor::TopLeft : Anchor::TopRight;
    pMiniHeroes->pAlign = pBagsLayoutGroup->pAlign;
    pMiniHeroes->pFromRight = !reversed;
}

// Builds the panels anew from the party's present members, so it must be called again when they
// change. Each panel then follows its own hero's gauges.
void CanvasControl::ForceRedrawMiniHeroes() {
    pMiniHeroes->Object().DestroyChildren();
    if (GameData::Instance().pFloor == Floors::Home)
        return;
    for (const Hero* hero : Roster::GetParty().GetHeroList())
        pHeroMiniPanelPrefab.Instantiate(&pMiniHeroes->Object()).Get<HeroMiniPanel>()->Init(hero->id);
}

// The other banner is hidden whatever disp_ says, so a call with false leaves both hidden.
// ResetBattleUI relies on this.
void CanvasControl::DispRareBattle(bool disp_) {
    pSpecialBattleUI->Display(false);
    pRareBattleUI->Display(disp_);
}

void CanvasControl::DispSpecialBattle(bool disp_) {
    pRareBattleUI->Display(false);
    pSpecialBattleUI->Display(disp_);
}

void CanvasControl::ResetBattleUI() {
    DispRareBattle(false);
}

// Appends to mButtonShortcuts, so it must run once. It makes a button for each of the
// MaxShortcutNum slots, and RefreshShortcuts hides those from pShortcutNum on.
void CanvasControl::InitButtons() {
    GameObject& bar = pShortcuts->Object();
    for (int i = 0; i < GameData::MaxShortcutNum; ++i)
        mButtonShortcuts.emplace_back(&ButtonShortcut::Create(bar));
    Templates::Load(ShortcutSettingPath).Instantiate(&bar).Get<Button>()->pOnClick = [this] {
        OnPushedShortcutSetting();
    };
    pShortcuts->pFitToChildren = true;
    // The follow icons are not polled either: they are drawn here and again after each press in
    // OnPushedFollow.
    redrawFollowMode();
    RefreshShortcuts();
    redrawCounters();
}

void CanvasControl::RefreshShortcuts() {
    for (int i = 0; i < std::ssize(mButtonShortcuts); ++i) {
        SetShown(mButtonShortcuts[i], i < GameData::Instance().pShortcutNum);
        mButtonShortcuts[i]->ShowSlot(i);
    }
    pShortcuts->Rebuild();
}

// An index outside the list gives false, so asking is allowed before InitButtons has run.
bool CanvasControl::IsPushedShortcut(int index_) const {
    return !DirectorMain::Instance().isPause() && index_ >= 0 && index_ < std::ssize(mButtonShortcuts) &&
           mButtonShortcuts[index_]->pPushing;
}

void CanvasControl::RedrawFloor() {
    const GameData& data = GameData::Instance();
    // mLastFloor starts empty and so differs from any floor number, which makes the first call
    // draw.
    if (std::exchange(mLastFloor, data.pFloor) == data.pFloor)
        return;
    pTextFloor->pText = floorCaption(data);
    SetShown(pButtonAddon, canEditHome());
}

void CanvasControl::redrawLantern() {
    const GameData& data = GameData::Instance();
    // Touching the button only when ownership changes matters: setting it on each frame would undo
    // showOwner, which hides it in another player's home.
    if (std::exchange(mLastLanternHas, data.pHasLanternNormal) != data.pHasLanternNormal)
        SetShown(pButtonLantern, data.pHasLanternNormal);
    pImageLanternOn->SetActive(data.pLanternOn);
    pImageLanternOff->SetActive(!data.pLanternOn);
    pGageLantern->SetValue(Roster::Share(data.pOilCurrent, data.pOilMax));
}

void CanvasControl::redrawReturnStone() {
    const bool owned = GameData::Instance().pHasReturnStone;
    SetShown(pButtonReturn, owned);
    setLocalX(*pButtonLantern, owned ? -ReturnOffset : 0);
    setLocalX(*pButtonReturn, owned ? ReturnOffset : 0);
}

void CanvasControl::redrawFollowMode() {
    const bool stays = GameData::Instance().pIsStay;
    pImageStayOn->SetActive(stays);
    pImageFollowOn->SetActive(!stays);
}

void CanvasControl::redrawCounters() {
    SetShown(pButtonFollowMode, Roster::GetParty().GetMemberCount() > 1);
    pBagButtons->Redraw();
    // Reads the bar's size again, so the buttons above it follow within about a second when it
    // grows or shrinks.
    ForceRedrawController();
}

} // namespace Deepcall
