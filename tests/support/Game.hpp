#pragma once

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "support/Stage.hpp"
#include "support/Way.hpp"

namespace Deepcall {
class AssetButton;
class Hero;
} // namespace Deepcall

namespace Deepcall::Testing {

/// The real game on a stage. It reaches no server until `PerGame<ServerEndpoint>()` is pointed at one.
class Game : public Stage {
public:
    enum class Walked { Arrived, Interrupted, Unreachable };

    using Stage::Stage;

    /// Starts the program anew, as far as its first frame.
    void Launch();
    /// Starts the program anew and plays until the player has control: through the opening, or from the save.
    void Start();
    /// Replaces the save with a game state in its JSON form, for the next start.
    void WriteSave(std::string_view json) const;

    static DirectorMain& Director() { return DirectorMain::Instance(); }
    static GameData& Data() { return GameData::Instance(); }
    static Hero& Leader();
    /// The world runs, and the leader is alive.
    static bool HasControl();

    static bool IsTalking();
    /// Taps through the message window until it closes or asks a question; answers the lines read, joined by "\n".
    std::string ReadMessages();
    /// Reads whatever is said until the world runs again. Throws when it does not.
    std::string Settle(float seconds = 30);

    /// The cell of that item in the grid that is shown.
    static AssetButton& CellOf(const GameItemPtr& item);
    void Choose(const GameItemPtr& item);

    /// A short cut for tests that are not about getting there: changes the map directly, and waits until it is shown.
    void JumpTo(int floor_no_, int x_, int y_);

    /// In the world. Cells count y from the top row.
    static Vec2 CellCenter(glm::ivec2 cell);
    static glm::ivec2 LeaderCell();
    /// Walks there by the arrow keys, round whatever is solid and round other stairs, and through monsters by
    /// fighting. It is interrupted by a pause, such as a message or a change of map.
    Walked WalkTo(glm::ivec2 cell, float seconds = 180);
    /// Likewise, and also interrupted once `stop` holds.
    Walked Walk(const Goal& goal, const std::function<bool()>& stop, float seconds = 180);
};

} // namespace Deepcall::Testing
