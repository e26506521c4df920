#pragma once

#include "stress/Chapter.hpp"
#include "stress/Invariants.hpp"
#include "stress/Reach.hpp"
#include "stress/SlowMarket.hpp"

namespace Deepcall::Testing {

/// Plays the game without sense or patience, and watches the invariants. The seed decides everything. It works the
/// real controls, but is carried to what it wants to touch and is handed things, so that it gets everywhere.
class RandomPlayer {
public:
    RandomPlayer(std::uint64_t seed, Chapter chapter);

    /// Throws `std::runtime_error`, with the frame and the last moves, when an invariant breaks.
    void Play(std::int64_t frames);
    /// Quits without saving and starts the game again, as far as its first frame.
    void Relaunch();
    std::int64_t Frame() const { return mFrame; }

    Game pGame;
    SlowMarket pMarket;
    Reach pReach;
    /// With damaged input only this is asked: the game neither crashes nor freezes.
    bool pForgives = false;

private:
    struct Move {
        int weight;
        const char* name;
        void (RandomPlayer::*make)();
    };

    // RandomPlayer.cpp
    const Move& chooseMove();
    void note(std::string what);
    void afterFrame();
    void afterMove();
    static bool isFree();
    void wait();
    void look();
    void quit();
    void saveAndRestart();
    Invariants::Census revisitMap();

    // RandomPlayerFingers.cpp
    std::optional<Stage::Control> chooseControl();
    Vec2 anyPoint();
    Vec2 anyTarget();
    void pressControl();
    void holdControl();
    void pressTwoControls();
    void dragControl();
    void restFinger();
    void tapAnywhere();
    void turnWheel();
    void pressKey();
    void type();
    void loseFocus();

    // RandomPlayerField.cpp
    bool standBefore(Vec2 point, const std::function<bool()>& reached);
    bool approach(Vec2 point, bool (Hero::*leached)() const);
    void tapField();
    void wander();
    void talk();
    void gather();
    void pickUp();
    void useFurniture();
    void touchFurniture();
    void placeFurniture();
    void fight();
    void takeStairs();

    // RandomPlayerFortune.cpp
    void travel();
    void receiveGoods();
    void changeWeapon();
    void changeWealth();
    void learnShortcut();
    void recruit();
    void meetMonster();
    void slayMonsters();
    void die();
    void passTime();

    Dice mDice;
    Chapter mChapter;
    std::int64_t mFrame = 0;
    int mMovesOnScreens = 0; ///< In a row.
    std::unique_ptr<Invariants::FreezeWatch> mFreezeWatch;
    std::optional<Vec2> mRestingFinger;
    std::map<std::string, int> mPresses;
    std::deque<std::string> mLastMoves;
};

} // namespace Deepcall::Testing
