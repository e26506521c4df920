/*
 * Handles the HUD's button presses and the switch between view modes. The party, bag, lantern and
 * shortcut setting commands start with beginCommand, which refuses them during a pause and
 * otherwise asks for the normal view. SetViewMode records the mode and shows or hides the panels
 * to match. Going home leads from OnPushedReturn, with a question first in the treasure room, to
 * returnCore, which sorts out the party and then travels.
 */
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/tween/Tweens.hpp"
#include "masterdata/SW.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/hud/CanvasShortcutSetting.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/Roster.hpp"
#include "ui/quests/CanvasQuestReceived.hpp"
#include "ui/screens/CanvasContainer.hpp"
#include "ui/screens/CanvasParty.hpp"
#include "world/home/CanvasLockdownDetail.hpp"
#include "world/home/CanvasModeEdit.hpp"
#include "world/home/CanvasModeEditDetail.hpp"
#include "world/map/Travel.hpp"

namespace Deepcall {
namespace {

constexpr int FirstEditableFieldLevel = 5;
constexpr Vec2 FollowPunch{0.2f, 0.2f};
constexpr float FollowPunchSeconds = 0.4f;

} // namespace

void CanvasControl::SetViewMode(ViewMode mode_, std::int64_t item_id_) {
    DirectorMain& director = DirectorMain::Instance();
    // pIsOtherMap has to be cleared before leaving that view, or the switch is dropped here. The
    // request made by beginCommand is dropped too, yet its command still goes on.
    if (director.pIsOtherMap && mode_ != ViewMode::OtherMap)
        return;
    mViewMode = mode_;

    pFieldClient->SetActive(mode_ == ViewMode::NormalDetail);
    SetShown(pGraysheetBottom, mode_ == ViewMode::Normal || mode_ == ViewMode::NormalDetail);
    // No step here looks at the previous mode, so any mode can follow any other. item_id_ matters
    // only to the two detail modes.
    mode_ == ViewMode::NormalDetail ? director.pCanvasLockdownDetail->Show(item_id_)
                                    : director.pCanvasLockdownDetail->Hide(false);
    mode_ == ViewMode::Edit ? director.pCanvasModeEdit->Show() : director.pCanvasModeEdit->Hide(false);
    mode_ == ViewMode::EditDetail ? director.pCanvasModeEditDetail->Show(item_id_)
                                  : director.pCanvasModeEditDetail->Hide();
    showOwner(mode_ == ViewMode::OtherMap);
    if (mode_ == ViewMode::Normal || mode_ == ViewMode::OtherMap)
        director.CameraLookup({}, DirectorMain::CameraGlideSeconds);
}

void CanvasControl::OnPushedParty() {
    if (!beginCommand())
        return;
    Sounds::Play(Sound::UIDone);
    pCanvasParty->Show();
}

void CanvasControl::OnPushedBag(int no_) {
    const GameContainerList bags = GameData::Instance().GetBagContainers();
    // no_ counts from 0 and must not be negative. With two bags, 0 and 1 open a container and 2
    // stops here, though by then beginCommand has already asked for the normal view.
    if (!beginCommand() || no_ >= std::ssize(bags))
        return;
    Sounds::Play(Sound::UIDone);
    pCanvasContainer->Show(bags[no_]->id);
}

void CanvasControl::OnPushedShortcutSetting() {
    if (!beginCommand())
        return;
    Sounds::Play(Sound::UIDone);
    pShortcutSetting->Show();
}

void CanvasControl::OnPushedLantern() {
    GameData& data = GameData::Instance();
    if (!beginCommand() || !data.pHasLanternNormal)
        return;
    // Must come before the toggle, because it looks for a lantern that is still off. Lighting it
    // at home doesn't set the flag.
    if (!data.pLanternOn && data.pFloor > Floors::Home)
        SW::Set(SW::Index::FirstLantern, SW::Flag::On);
    data.pLanternOn = !data.pLanternOn;
    Sounds::Play(Sound::UIDone);
}

// Doesn't use beginCommand, so the view stays as it is while the question is open and changes only
// in returnCore.
void CanvasControl::OnPushedReturn() {
    if (DirectorMain::Instance().isPause())
        return;
    if (GameData::Instance().pFloor == Floors::TreasureRoom)
        Ask("宝物庫から本当に帰還しますか？", [this] { returnCore(); });
    else
        returnCore();
}

void CanvasControl::OnPushedAddon() {
    if (DirectorMain::Instance().isPause())
        return;
    Sounds::Play(Sound::UIDone);
    // Where the home can't be edited, the press just asks for the normal view.
    SetViewMode(canEditHome() ? ViewMode::Edit : ViewMode::Normal);
}

void CanvasControl::OnPushedFollow() {
    bool& stays = GameData::Instance().pIsStay;
    stays = !stays;
    Sounds::Play(Sound::UIDone);
    // Comes before the punch because it activates the image that is about to be animated.
    redrawFollowMode();

    // A punch ends at the scale it began with, so one that is cut short must not leave its own behind.
    GameObject& image = *(stays ? pImageStayOn : pImageFollowOn);
    Tweens::KillOwnedBy(image);
    image.SetLocalScale(1.0f);
    Tweens::PunchScale(image, FollowPunch, FollowPunchSeconds);
}

void CanvasControl::OnClickQuest() {
    DirectorMain::Instance().pCanvasQuestReceived->Show(false);
}

void CanvasControl::showOwner(bool shown_) {
    SetShown(pImageOtherAvatar, shown_);
    SetShown(pTextOtherOwner, shown_);
    SetShown(pTextOtherOwnerName, shown_);
    SetShown(pTextFloor, !shown_);
    // The lantern button has to be restored from the game state here, since redrawLantern acts
    // only when ownership changes.
    SetShown(pButtonLantern, !shown_ && GameData::Instance().pHasLanternNormal);
    if (shown_) {
        pImageOtherAvatar->pSprite = Master::Avatar::LoadSprite(DirectorMain::Instance().pOtherMapAvatar);
        pTextOtherOwnerName->pText = DirectorMain::Instance().pOtherMapName;
    }
}

bool CanvasControl::canEditHome() {
    const GameData& data = GameData::Instance();
    // At home, a field level of 4 gives false and 5 gives true.
    return data.pFloor == Floors::Home && data.pFieldLevel >= FirstEditableFieldLevel;
}

bool CanvasControl::beginCommand() {
    if (DirectorMain::Instance().isPause())
        return false;
    SetViewMode(ViewMode::Normal);
    return true;
}

void CanvasControl::returnCore() {
    Party& party = Roster::GetParty();
    // With nobody alive the defeat is about to take the party home.
    if (party.IsAllDead())
        return;
    SetViewMode(ViewMode::Normal);
    Sounds::Play(Sound::UIDone);
    GameData& data = GameData::Instance();
    // Only the journey needs the stone: without one, the press has still reset the view and played
    // its sound.
    if (!data.pHasReturnStone)
        return;

    // Dead members leave the party before the trip. Survivors end their expedition only when they
    // come from another floor, so using the stone at home skips that step.
    for (Hero* hero : party.GetHeroList()) {
        if (!hero->IsAlive())
            party.Remove(hero);
        else if (data.pFloor != Floors::Home)
            hero->EndExpedition();
    }
    // Comes last because the loop tests pFloor for the floor that is being left.
    TravelTo(Floors::Home);
}

} // namespace Deepcall
