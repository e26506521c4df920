/*
 * Changes the map in three stages. JumpMap records the request in mMapChange and covers the
 * screen, jumpMapCore clears the old map and loads the new one, and completeMapChange spawns the
 * contents, runs the callbacks and resumes the game. The stages are linked by fade callbacks, or
 * by direct calls when a fade is not wanted.
 */
#include "core/DirectorMain.hpp"

#include "core/Floors.hpp"
#include "core/debug/Tester.hpp"
#include "core/services/Fader.hpp"
#include "core/services/Musics.hpp"
#include "core/state/GameData.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/tween/Tweens.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "world/floor/FloorEvents.hpp"

namespace Deepcall {
namespace {

/// A dead hero leaves the party at the end of a tween, and a change of map kills that tween.
void removeDeadHeroes(Party& party_) {
    for (const auto& hero : party_.GetHeroList()) {
        if (!hero->IsAlive())
            party_.Remove(hero);
    }
}

} // namespace

void DirectorMain::JumpMap(int floor_no_, int xloc_, int yloc_, bool in_fade_, bool out_fade_,
                           JumpMapDelegate complete_callback_) {
    // Done before the count, so that a party of only dead heroes is empty and the jump is dropped
    // along with its callback.
    removeDeadHeroes(*pParty);
    if (pParty->GetMemberCount() == 0)
        return;
    pIsOtherMap = false;
    pOtherMapId = 0;

    // A change already under way has paused the game, so only its fade is ended here.
    if (IsChangingMap())
        pFader->FadeEnd();
    else
        Pause();
    // The newest destination wins, but earlier callbacks are carried over: if jump A is overtaken
    // by jump B, both callbacks run after B's map has loaded.
    mMapChange = {true, floor_no_, xloc_, yloc_, out_fade_, std::move(mMapChange.callbacks)};
    mMapChange.callbacks.push_back(std::move(complete_callback_));

    // Comes before FadeIn, so that it stops only what was running before this jump.
    Tweens::KillAll();
    showOverlays(false);
    if (in_fade_)
        pFader->FadeIn(Fader::CoverSpeed, [this] { jumpMapCore(); });
    else
        jumpMapCore();
}

void DirectorMain::jumpMapCore() {
    const auto [floor, x, y] = std::tuple(mMapChange.floor, mMapChange.x, mMapChange.y);
    pCanvasControl->SetViewMode(CanvasControl::ViewMode::Normal, 0);
    clearMap();
    pCanvasControl->ForceRedrawMiniHeroes();
    // The HUD stands still during the fade, and during a message that greets the party.
    pCanvasControl->RedrawFloor();

    const Ref<Tester> tester = std::exchange(pTester, nullptr);
    if (tester) {
        tester->Init();
        // LoadDungeon has set this flag for the tester's own cell. The requested cell can add to
        // it but not clear it.
        pParty->GetLeader()->pFirstOnStair |= isStair(x, y);
    } else if (floor == Floors::TreasureRoom) {
        loadTreasureRoom(x, y);
    } else if (floor == Floors::Home) {
        loadHome(x, y);
    } else {
        loadDungeonFloor(floor, x, y);
    }

    // After a debug start, populate and presentMap are skipped, so the usual spawns and music are
    // left out.
    const auto complete = [this, ordinary = !tester] { completeMapChange(ordinary); };
    if (mMapChange.reveals)
        pFader->FadeOut(Fader::RevealSpeed, complete);
    else
        complete();
}

void DirectorMain::completeMapChange(bool ordinary_) {
    // Emptied before the callbacks run, because one of them may call JumpMap and fill it anew. The
    // loop below works on its own copy.
    const MapChange change = std::exchange(mMapChange, {});
    // Before the callbacks, which may start a fade of their own.
    if (change.reveals)
        pFader->FadeEnd();
    if (ordinary_)
        populate();
    for (const JumpMapDelegate& callback : change.callbacks)
        Call(callback);
    GameData::Instance().TellFailedSaveAgain();
    Resume();

    // A callback has begun another change, whose own completion will show the overlays and choose
    // the music.
    if (IsChangingMap())
        return;
    showOverlays(true);
    if (ordinary_)
        presentMap(change.floor);
}

void DirectorMain::populate() {
    pFloorEvents->Init();
    if (pSpawnEnemies)
        spawnEnemies();
    if (pSpawnStones)
        spawnStones();
    if (pSpawnTreasures)
        spawnTreasures();
    spawnCamp();
}

void DirectorMain::presentMap(int floor_no_) {
    pCanvasControl->RefreshShortcuts();
    Musics::VolumeFull();
    Musics::Play(chooseMusic(floor_no_));
}

// The first match wins: a flame boss floor plays BossFloor while a key enemy lives, and FireCold
// afterwards. It is asked after populate, when the enemies are in place.
Master::Music::Type DirectorMain::chooseMusic(int floor_no_) const {
    using enum Master::Music::Type;
    if (floor_no_ == Floors::TreasureRoom)
        return TreasureRoom;
    if (floor_no_ == Floors::Home)
        return Field;
    if (Floors::IsBoss(floor_no_) && !pEnemies->IsAllKeyDead())
        return BossFloor;
    if (!pIsNormalMap)
        return FireCold;
    return Floors::IsDeep(floor_no_) ? Chaos : Floor;
}

} // namespace Deepcall
