/*
 * Takes the game from launch to the first playable map. Start pauses and covers the screen, then
 * either resumes the save or plays the opening, and both ways go through JumpMap to finishStartUp,
 * which hands control to the player and saves.
 */
#include "core/DirectorMain.hpp"

#include "core/Floors.hpp"
#include "core/services/Fader.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "creatures/overlays/Gages.hpp"
#include "creatures/overlays/Levels.hpp"
#include "engine/render/Light.hpp"
#include "masterdata/SW.hpp"
#include "masterdata/Weapon.hpp"
#include "ui/dialogs/CanvasTalk.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "world/objects/SavedGround.hpp"

namespace Deepcall {
namespace {

constexpr const char* OpeningLines = "・・深い深いところから・・\n・・自分を呼ぶ音がする・・";
constexpr float OpeningTypingDelay = 0.1f;
constexpr const char* Nameless = "？？？";
constexpr Master::Point FirstCell{50, 68};

void forgetName(Hero& hero_) {
    // All three statuses carry their own name, so each has to be overwritten.
    hero_.pStatusBase->pName = hero_.pStatusEquiped->pName = hero_.pStatus->pName = Nameless;
}

} // namespace

void DirectorMain::Start() {
    Pause();
    showParty(false);
    pCanvasControl->Object().SetActive(false);
    pFader->FadeIn(Fader::CoverSpeed, [this] {
        // The first look at the game state loads the save.
        if (SW::Get(SW::Index::GameStarted) != SW::Flag::Off)
            resumeGame();
        else
            pCanvasTalk->Message(
                OpeningLines, "", [this] { beginNewGame(); }, OpeningTypingDelay);
    });
}

void DirectorMain::resumeGame() {
    showParty(true);
    // The party must have a member before JumpMap, which does nothing for an empty one.
    if (pParty->GetMemberCount() == 0)
        createFirstHero();
    const GameData& data = GameData::Instance();
    const Vec2 cell = data.GetLoadedPartyPosition();
    // No fade-in, because the one begun in Start already covers the screen.
    JumpMap(data.pFloor, static_cast<int>(cell.x), static_cast<int>(cell.y), false, true, [this] { finishStartUp(); });
}

void DirectorMain::beginNewGame() {
    showParty(true);
    pCanvasControl->Object().SetActive(true);
    if (pParty->GetMemberCount() == 0)
        createFirstHero();
    else if (const auto hero = pParty->GetHeroWithID(GameData::FirstHeroId))
        forgetName(*hero);

    JumpMap(Floors::Home, FirstCell.x, FirstCell.y, false, true, [this] {
        // Set only on arrival, just before finishStartUp saves, so the opening is chosen until the
        // home map has been reached.
        SW::Set(SW::Index::GameStarted, SW::Flag::On);
        finishStartUp();
    });
    GameData::Instance().AddAvatar(Master::Avatar::Type::HeroFighter);
}

void DirectorMain::createFirstHero() {
    Hero& hero = *pParty->Add(Master::Hero::Job::Fighter, 1);
    forgetName(hero);
    // With no room in a bag, the hero starts without the dagger.
    if (const GameContainerPtr bag = GameData::Instance().FindNotFullBag()) {
        const auto dagger = GameItem::CreateWithEquip(GameItem::Category::Weapon, Master::Weapon::Type::Dagger, bag);
        hero.SetEquipId(Defines::EquipLayer::Weapon, dagger->id);
    }
}

void DirectorMain::finishStartUp() {
    // Answers the Pause in Start. The change of map has paused and resumed on its own account.
    Resume();
    pCanvasControl->InitButtons();
    pCanvasControl->Object().SetActive(true);
    // The leader's position is where the saved ground is returned, so this has to wait until the
    // party stands on the map.
    if (const Hero* leader = pParty->GetLeader())
        ReturnSavedGround(leader->GetCenterPos());
    GameData::Instance().Save();
}

void DirectorMain::showParty(bool shown_) {
    pParty->Object().SetActive(shown_);
    pLightMain->Object().SetActive(shown_);
    showOverlays(shown_);
}

// Separate from showParty because a change of map hides only the gauges and levels, while the
// party object stays active.
void DirectorMain::showOverlays(bool shown_) {
    pGages->Object().SetActive(shown_);
    pLevels->Object().SetActive(shown_);
}

} // namespace Deepcall
