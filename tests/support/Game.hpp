#pragma once

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "masterdata/Hero.hpp"
#include "masterdata/Resource.hpp"
#include "support/Stage.hpp"
#include "support/Way.hpp"

namespace Deepcall {
class AssetButton;
class Creature;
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
    static int Pauses() { return Director().GetPauseCount(); }
    static std::vector<std::string> FeedLines();
    /// The first one.
    static GameContainerPtr Bag() { return Data().GetBagContainers().front(); }
    /// In all bags.
    static std::int64_t CountOf(Master::Resource::Type type);

    static bool IsTalking();
    /// Taps through the message window until it closes or asks a question; answers the lines read, joined by "\n".
    std::string ReadMessages();
    /// Reads whatever is said until the world runs again. Throws when it does not.
    std::string Settle(float seconds = 30);

    /// The cell of that item in the grid that is shown.
    static AssetButton& CellOf(const GameItemPtr& item);
    void Choose(const GameItemPtr& item);

    /// In the world. Cells count y from the top row.
    static Vec2 CellCenter(glm::ivec2 cell);
    static glm::ivec2 LeaderCell();
    /// Walks there by the arrow keys, round whatever is solid and round other stairs, and through monsters by
    /// fighting. It is interrupted by a pause, such as a message or a change of map.
    Walked WalkTo(glm::ivec2 cell, float seconds = 180);
    /// Likewise, and also interrupted once `stop` holds.
    Walked Walk(const Goal& goal, const std::function<bool()>& stop, float seconds = 180);

    // Short cuts for tests that are not about getting there (GameShortCuts.cpp)

    /// Changes the map directly, and waits until it is shown.
    void JumpTo(int floor_no_, int x_, int y_);
    /// To where the stairs from above arrive, and on until the world runs.
    void EnterFloor(int floor_no_);
    /// As a stack of its own in the first bag.
    static GameItemPtr Give(Master::Resource::Type type_, std::int64_t count_ = 1);
    /// A piece of equipment, likewise.
    static GameItemPtr Give(Master::Item::Kind piece_);
    /// With stacks of stones, until no bag has a free entry.
    static void FillBags(std::int64_t stack_ = Master::Resource::Stacknum[Master::Resource::Type::Stone]);
    /// A new member at the leader's feet, with empty hands.
    static Hero& Hire(Master::Hero::Job job_ = Master::Hero::Job::Witch, int level_ = 5);
    /// A silent hit.
    static void Strike(Creature& target_, int damage_, Creature* attacker_ = nullptr);
    static void Kill(Creature& target_, Creature* attacker_ = nullptr);
};

} // namespace Deepcall::Testing
