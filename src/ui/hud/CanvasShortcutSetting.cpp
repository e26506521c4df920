/*
 * Edits the shortcut slots in the game state and redraws the list after each change. A press on a
 * slot goes to chooseFor, which opens the selector with two callbacks; set or the unset lambda
 * then changes GameData, and both end in finish. The HUD's own bar is refreshed when this screen
 * is hidden, while the choice of hand reaches the HUD at once.
 */
#include "ui/hud/CanvasShortcutSetting.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "ui/hud/ButtonShortcut.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/hud/CanvasShortcutSelector.hpp"
#include "ui/items/SkillContainer.hpp"
#include "ui/kit/Feedback.hpp"

namespace Deepcall {

void CanvasShortcutSetting::Show() {
    open();
    redraw();
}

void CanvasShortcutSetting::Hide() {
    DirectorMain::Instance().pCanvasControl->RefreshShortcuts();
    MenuScreen::Hide();
}

void CanvasShortcutSetting::redraw() {
    pShortcuts->Clear();
    for (int i = 0; i < std::min(GameData::Instance().pShortcutNum, GameData::MaxShortcutNum); ++i) {
        auto& button = pShortcuts->Add<ButtonShortcut>(Templates::Load(ButtonShortcut::Path));
        button.ShowSlot(i);
        // The callback refers to this very button, so it must not be kept past the next redraw,
        // which clears the list.
        button.Object().Get<Button>()->pOnDown = [this, &button, i] { chooseFor(button, i); };
    }
    redrawChecks();
}

void CanvasShortcutSetting::redrawChecks() {
    const bool reversed = GameData::Instance().pReverseController;
    SetShown(pImageCheckRight, !reversed);
    SetShown(pImageCheckLeft, reversed);
}

void CanvasShortcutSetting::chooseFor(const ButtonShortcut& button_, int index_) {
    // Presses on other slots are ignored while the selector is open, so the slot being filled
    // can't change under it.
    if (pSelector->IsShown())
        return;
    pShortcuts->Select(button_);
    Sounds::Play(Sound::UIDone);
    const auto unset = [this, index_] {
        GameData::Instance().ResetShortcut(index_);
        finish(Sound::UIEquipOut);
    };
    pSelector->Show(
        index_, [this, index_] { set(index_); }, unset);
}

void CanvasShortcutSetting::set(int index_) {
    GameData& data = GameData::Instance();
    const Containers& strip = *pSelector->pContainers;
    // A hero id of 0 or more takes the skill branch, a negative one the item branch. With nothing
    // chosen, either branch returns before finish, so the slot keeps its content and the selector
    // stays open.
    if (strip.pSelectedHeroId >= 0) {
        const Master::Skill::Type skill = strip.pSkillContainer->pSelectedSkillType;
        if (skill == Master::Skill::Type::None)
            return;
        data.SetShortcutSkill(index_, strip.pSelectedHeroId, skill);
    } else {
        const GameItemPtr item = strip.pItemContainer->GetSelectedItem();
        if (!item)
            return;
        data.SetShortcutResource(index_, Master::Resource::Type{item->pModel});
    }
    finish(Sound::UIEquip);
}

// Call it after GameData has been changed, as redraw reads the slots back from there.
void CanvasShortcutSetting::finish(Sound sound_) {
    Sounds::Play(sound_);
    redraw();
    pSelector->Hide(false);
}

void CanvasShortcutSetting::setReversed(bool reversed_) {
    GameData::Instance().pReverseController = reversed_;
    redrawChecks();
    // Without this call the HUD would keep the old layout until its next counter redraw.
    DirectorMain::Instance().pCanvasControl->ForceRedrawController();
}

} // namespace Deepcall
