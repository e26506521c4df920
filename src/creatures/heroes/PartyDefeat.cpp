/*
 * Carries a lost party home. AllDead hides the party and fades the screen, and the fade's callback
 * runs wakeAtHome, which refills the party, records the defeat, saves and jumps to the home floor.
 */
#include "creatures/heroes/Party.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/services/Fader.hpp"
#include "core/state/GameData.hpp"
#include "creatures/CreatureStatus.hpp"
#include "ui/dialogs/CanvasTalk.hpp"
#include "ui/hud/CanvasControl.hpp"

namespace Deepcall {
namespace {

constexpr float DefeatFadeSpeed = 0.01f;
constexpr float TypingDelay = 0.02f;
/// After the first defeat, the second, and every later one.
constexpr std::array WakingThoughts{"・・・・・\n・・生きてる・・のか？", "・・死んだはずでは？", "・・・"};

void showWakingThought() {
    // Expects pDeadCount to be raised already: a count of 1 picks the first thought, 3 and above
    // the last.
    const int defeats = std::clamp<int>(GameData::Instance().pDeadCount, 1, WakingThoughts.size());
    DirectorMain::Instance().pCanvasTalk->Message(WakingThoughts[static_cast<std::size_t>(defeats - 1)], "", {},
                                                  TypingDelay);
}

} // namespace

void Party::AllDead() {
    Object().SetActive(false);
    DirectorMain::Instance().pFader->FadeIn(DefeatFadeSpeed, [this] { wakeAtHome(); });
}

void Party::wakeAtHome() {
    DirectorMain& director = DirectorMain::Instance();
    GameData& data = GameData::Instance();
    const auto [x, y] = Master::TransPoint[Floors::Home];

    // The party needs its hero first, since the placing below only reaches present members.
    RecallSurvivor();
    SetPartyMapPosition(x, y);
    data.pFloor = Floors::Home;
    ++data.pDeadCount;
    // Saved after the floor and the count have changed, so that the save holds both.
    data.Save();

    Object().SetActive(true);
    director.pCanvasControl->RefreshShortcuts();
    director.JumpMap(Floors::Home, x, y, false, true, showWakingThought);
}

void Party::RecallSurvivor() {
    GameData& data = GameData::Instance();
    data.ResurectHero(GameData::FirstHeroId);
    // Whether an attempt worked is judged by the party itself: the next one runs only while it is
    // still empty.
    if (mControllers.empty())
        data.EmployHero(GameData::FirstHeroId);
    if (mControllers.empty() && !data.GetGraveList().empty())
        data.ResurectHero(data.GetGraveList().back()->id);
}

} // namespace Deepcall
