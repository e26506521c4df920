#pragma once

#include "creatures/enemies/Enemy.hpp"
#include "creatures/heroes/Hero.hpp"
#include "masterdata/Npc.hpp"
#include "masterdata/Resource.hpp"
#include "support/Game.hpp"

namespace Deepcall::Testing {

using Resource = Master::Resource::Type;
using Person = Master::Npc::Type;

/// Plays as a sensible person would. It reads the game's state, but acts through fingers and keys alone. On every
/// errand it reads what is said, fights what attacks, and backs off to rest when it is badly hurt.
class Player : public Game {
public:
    /// Ends the errand during which the party fell. It has woken at home.
    struct Defeat : std::runtime_error {
        Defeat() : std::runtime_error("the party has fallen") {}
    };

    using Game::Game;

    static int Floor() { return Data().pFloor; }

    // Errands (PlayerErrands.cpp)

    /// By the stairs, staying on each new floor until its banner has recorded it.
    void GoTo(int floor_no);
    /// Walks up and taps, and leaves the conversation open.
    void Address(Person person);
    /// Reads on until a question, a screen or the end; answers what was said.
    std::string TalkTo(Person person);
    /// Likewise, after pressing a button.
    std::string Answer(std::string_view button);
    /// Whether a stone of that kind was there.
    bool Mine(Resource type);
    void FellTree();
    /// Opens the chests and picks up the drops that can be reached.
    void Collect();

    // Fights (PlayerFights.cpp)

    /// Kills every monster that can be reached, but the key carriers, and looks after itself in between.
    void Hunt();
    void KillKeyCarriers();
    void Rest();

    // Screens (PlayerScreens.cpp)

    /// Wears the best that it has, throws the rest away when the bag fills up, keeps the lantern burning and puts
    /// its skills on the bar.
    void Rummage();
    void Use(Resource type);
    /// On the mage's open list.
    void Teleport(int floor_no);
    void ReturnHome();

private:
    /// False when there is no way. It also ends with a change of floor.
    bool travel(const Goal& goal, const std::function<bool()>& done = {});
    bool tapOn(Rect area);
    void takeStairs(bool down);
    void arrive();
    void regainControl();
    void turn(Vec2 facing);
    [[noreturn]] static void giveUp(std::string_view errand);

    Enemy* findAttacker() const;
    void defend();
    void fight(Enemy& foe);
    bool closeIn(Enemy& foe);
    bool saveSkin();
    void restUntil(float share);

    void wear(const GameItemPtr& piece, Defines::EquipLayer layer);
    void discardSpares();
    void tendLantern();
    void putOnBar(Master::Skill::Type skill);
    bool fireSkill();

    /// Where it came onto this floor.
    Vec2 mRefuge{};
    int mDefeats = 0;
    /// Monsters and drops of this floor that it has given up on.
    std::vector<Ref<Component>> mIgnored;
};

} // namespace Deepcall::Testing
