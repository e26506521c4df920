#pragma once

#include "support/Game.hpp"

#include <map>

namespace Deepcall {
class MenuScreen;
}

/// What must hold however the game is played. A breach is thrown as `std::runtime_error`.
namespace Deepcall::Testing::Invariants {

/// Every item lies in exactly the container that it names, and neither gold nor gems are negative.
void CheckPossessions();
/// No hero is in two places, and the leader is not walled in.
void CheckHeroes();
/// The state, written as a save would be, reads back to the same text.
void CheckSaveText();
/// Names the first place at which two saves differ.
void CheckSameSave(const std::string& saved, const std::string& loaded);

/// How many objects live under each root of the scene. Closed screens, which keep their last lists, count as none.
using Census = std::map<std::string, int>;
Census TakeCensus();
/// Both are of the same map: in a game that has been played, and in one that has just been started.
void CheckNoGrowth(const Census& played, const Census& fresh);

/// Notices a game that no longer lets the player play. It is made anew for each start of the game.
class FreezeWatch {
public:
    FreezeWatch();

    /// After every frame.
    void Check();
    /// Since the player last had control.
    double SecondsHeldUp() const;

private:
    std::vector<Ref<MenuScreen>> mScreens;
    double mLastFree = 0;
    double mLastAnswerable = 0;
    double mLastUnhindered = 0;
};

} // namespace Deepcall::Testing::Invariants
