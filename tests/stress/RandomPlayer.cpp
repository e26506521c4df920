/*
 * Plays the game in a loop: a move is drawn by weight, noted, made, and followed by the checks of
 * possessions and heroes. Frames run inside the moves, and a hook after each one counts it,
 * sometimes delivers market replies and feeds the freeze watch. A breach in either place is thrown
 * up to `Play`, which adds the frame and the latest moves. Moves and replies draw from the same
 * dice, so one more draw anywhere changes all that follows for a seed.
 */
#include "stress/RandomPlayer.hpp"

#include "core/Floors.hpp"
#include "creatures/buffs/BuffsForCreature.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "stress/Settings.hpp"
#include "ui/hud/CanvasControl.hpp"

#include <fmt/format.h>

namespace Deepcall::Testing {
namespace {

constexpr std::size_t MovesRemembered = 24;
/// A reply takes this many frames on average.
constexpr int ReplyFrames = 15;
constexpr int MovesPerSaveCheck = 60;
constexpr float PictureScale = 0.25f;

bool isEditing() {
    const CanvasControl::ViewMode mode = Game::Director().pCanvasControl->GetViewMode();
    return mode == CanvasControl::ViewMode::Edit || mode == CanvasControl::ViewMode::EditDetail;
}

} // namespace

// The dice get the complement of the seed, so the player does not draw from the same seed as the
// game.
RandomPlayer::RandomPlayer(std::uint64_t seed, Chapter chapter)
    : pGame({.seed = seed}), mDice(~seed), mChapter(chapter) {
    pGame.Start();
    SkipTo(chapter, pGame);
    pMarket.MoveNeighbour(mDice);
    // Set only now, so that frames of the setup are not counted and do not reach `mFreezeWatch`,
    // which is still null. It must precede `Relaunch`, whose step is the first to be watched.
    pGame.pAfterFrame = [this] { afterFrame(); };
    Relaunch();
}

void RandomPlayer::Play(std::int64_t frames) {
    try {
        // `mFrame` grows in `afterFrame`, not here. The last move is finished even if it
        // overshoots: 300 frames from 1000 end with the first move that reaches 1300.
        for (const std::int64_t end = mFrame + frames; mFrame < end;) {
            const Move& move = chooseMove();
            // Noted before it is made, so that a move that throws is in the report.
            note(move.name);
            (this->*move.make)();
            afterMove();
        }
    } catch (const std::runtime_error& breach) {
        throw std::runtime_error(
            fmt::format("in frame {}: {}\nafter\n{}", mFrame, breach.what(), fmt::join(mLastMoves, "\n")));
    }
}

void RandomPlayer::Relaunch() {
    // Replies still waiting go to the old game, before `Launch` replaces it.
    pMarket.Deliver();
    pGame.Launch();
    pMarket.Connect();
    // Built after the launch, because it collects the screens of the new scene, and before the
    // step, whose hook already uses it.
    mFreezeWatch = std::make_unique<Invariants::FreezeWatch>();
    mRestingFinger.reset();
    pGame.Step();
}

// While play is not free, only the first table is drawn from. Otherwise its moves still come up
// one time in ten, or four times in five while furniture is edited. Weights count relative to
// their table: those of the first add up to 1016, so "press" makes up about 69 percent of it.
const RandomPlayer::Move& RandomPlayer::chooseMove() {
    using Self = RandomPlayer;
    // clang-format off
    static constexpr Move OnScreens[]{
        {700, "press",           &Self::pressControl},
        { 40, "hold",            &Self::holdControl},
        { 60, "press two",       &Self::pressTwoControls},
        { 40, "drag",            &Self::dragControl},
        { 30, "rest a finger",   &Self::restFinger},
        { 40, "tap",             &Self::tapAnywhere},
        { 30, "wheel",           &Self::turnWheel},
        { 20, "key",             &Self::pressKey},
        { 20, "type",            &Self::type},
        {  4, "lose focus",      &Self::loseFocus},
        { 20, "wait",            &Self::wait},
        {  2, "look",            &Self::look},
        {  3, "slay monsters",   &Self::slayMonsters},
        {  3, "die",             &Self::die},
        {  4, "quit",            &Self::quit},
    };
    static constexpr Move OnField[]{
        { 60, "wander",          &Self::wander},
        {120, "talk",            &Self::talk},
        { 50, "gather",          &Self::gather},
        { 50, "pick up",         &Self::pickUp},
        { 40, "use furniture",   &Self::useFurniture},
        { 40, "touch furniture", &Self::touchFurniture},
        { 20, "place furniture", &Self::placeFurniture},
        {120, "fight",           &Self::fight},
        { 25, "take stairs",     &Self::takeStairs},
        { 35, "travel",          &Self::travel},
        { 40, "receive goods",   &Self::receiveGoods},
        { 30, "change weapon",   &Self::changeWeapon},
        { 15, "change wealth",   &Self::changeWealth},
        { 60, "learn shortcut",  &Self::learnShortcut},
        {  8, "recruit",         &Self::recruit},
        { 40, "meet monster",    &Self::meetMonster},
        { 15, "slay monsters",   &Self::slayMonsters},
        {  8, "die",             &Self::die},
        { 15, "pass time",       &Self::passTime},
        {  4, "save and restart", &Self::saveAndRestart},
    };
    // clang-format on
    const bool onScreens = !isFree() || (isEditing() ? !mDice.OneIn(5) : mDice.OneIn(10));
    // Any move from the field table sets the row back to 0.
    mMovesOnScreens = onScreens ? mMovesOnScreens + 1 : 0;
    return onScreens ? mDice.Draw(OnScreens) : mDice.Draw(OnField);
}

// Keeps the latest 24 lines. Moves may add lines of their own, as `talk` does, so these can cover
// fewer than 24 moves.
void RandomPlayer::note(std::string what) {
    if (mLastMoves.size() == MovesRemembered)
        mLastMoves.pop_front();
    mLastMoves.push_back(fmt::format("{} (pause {}) {}", mFrame, Game::Director().GetPauseCount(), what));
    if (Settings::Narrates())
        fmt::print(stderr, "{}\n", mLastMoves.back());
}

void RandomPlayer::afterFrame() {
    ++mFrame;
    if (mDice.OneIn(ReplyFrames))
        pMarket.Deliver();
    // Comes after the delivery, so that it judges the state the reply has left behind. It runs
    // with damaged input too.
    mFreezeWatch->Check();
    pReach.Look();
}

void RandomPlayer::afterMove() {
    const std::vector<std::string> errors = pGame.TakeErrors();
    // Damaged input may log errors and hold odd possessions, so all checks below are left out for
    // it.
    if (pForgives)
        return;
    if (!errors.empty())
        throw std::runtime_error("logged: " + errors.front());
    // Until the director has loaded the save there is no party, and a look at the game state would load it early.
    if (!Game::Director().pParty->GetLeader())
        return;
    Invariants::CheckPossessions();
    Invariants::CheckHeroes();
    // One move in 60 on average, as this writes the whole state twice and reads it once.
    if (mDice.OneIn(MovesPerSaveCheck))
        Invariants::CheckSaveText();
}

// A dead leader is not free here, whereas the freeze watch only asks whether there is a leader.
bool RandomPlayer::isFree() {
    const Hero* leader = Game::Director().pParty->GetLeader();
    return !Game::Director().isPause() && leader && leader->IsAlive();
}

void RandomPlayer::wait() {
    pGame.Step(mDice.Range(1, 60));
}

void RandomPlayer::look() {
    pGame.Screenshot(PictureScale);
}

/// Only early in a pause, or a restart would hide every freeze.
void RandomPlayer::quit() {
    constexpr double Latest = 3;
    if (mFreezeWatch->SecondsHeldUp() < Latest)
        Relaunch();
}

void RandomPlayer::saveAndRestart() {
    if (pForgives || Game::Director().pIsOtherMap)
        return;
    // Comes before the save because it takes away the buffs and rebuilds the map, which may alter
    // the state to be compared.
    const Invariants::Census played = revisitMap();
    Game::Data().Save();
    const std::string saved = Game::Data().ToJson();

    Relaunch();
    // Compared straight after the first frame, before play can change what was loaded.
    Invariants::CheckSameSave(saved, Game::Data().ToJson());
    // Waits for the change to begin and then for its end. The second wait alone could be over at
    // once, before the change has started.
    pGame.WaitUntil([] { return Game::Director().IsChangingMap(); });
    pGame.WaitUntil([] { return !Game::Director().IsChangingMap(); });
    // `revisitMap` needs a leader on the map. Both counts go through it, so they are taken at the
    // same stage of a rebuilt map.
    if (isFree())
        Invariants::CheckNoGrowth(played, revisitMap());
}

/// The census is taken when the map is built, before chance has populated it.
Invariants::Census RandomPlayer::revisitMap() {
    // Their icons and auras rightly go from map to map, and are not saved.
    for (const Hero* hero : Game::Director().pParty->GetHeroList()) {
        for (int buff = 0; buff < Buff::TypeCount; ++buff)
            hero->pBuffs->Remove(Buff::Type{buff});
    }
    const glm::ivec2 cell = Game::LeaderCell();
    // Jumps to the floor and cell where the leader already is, so the same map is built anew.
    Game::Director().JumpMap(Game::Data().pFloor, cell.x, cell.y, false, true);
    pGame.Step(2);
    return Invariants::TakeCensus();
}

} // namespace Deepcall::Testing
