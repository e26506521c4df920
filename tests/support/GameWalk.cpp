#include "support/Game.hpp"

#include "core/Layers.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/scene/Time.hpp"
#include "world/map/MapLoader.hpp"

namespace Deepcall::Testing {
namespace {

/// Held up for this long, the walker looks for another way.
constexpr int PatienceFrames = 90;
/// The share of a frame's step within which a point counts as reached.
constexpr float Tolerance = 0.55f;

/// Holds one arrow key at a time, and none once it is gone.
class ArrowKeys {
public:
    ArrowKeys() = default;
    ArrowKeys(const ArrowKeys&) = delete;
    ArrowKeys& operator=(const ArrowKeys&) = delete;
    ~ArrowKeys() { hold(std::nullopt); }

    /// `other` takes the shorter side of the way first.
    void Towards(Vec2 way, bool other) {
        if ((std::abs(way.x) > std::abs(way.y)) != other)
            hold(way.x > 0 ? Key::Right : Key::Left);
        else
            hold(way.y > 0 ? Key::Up : Key::Down);
    }

private:
    void hold(std::optional<Key> key) {
        if (key == mHeld)
            return;
        if (mHeld)
            Input::Current().Send(Input::KeyUp{*mHeld});
        mHeld = key;
        if (key)
            Input::Current().Send(Input::KeyDown{*key});
    }

    std::optional<Key> mHeld;
};

/// Round the monsters too, if asked and possible.
std::optional<Way> planWay(const Goal& goal, bool round_monsters) {
    constexpr LayerMask Fixed = Mask::Wall | Mask::Solid;
    const Vec2 from = Game::Leader().GetCenterPos();
    const auto way = round_monsters ? FindWay(from, goal, Fixed | Mask::Enemy) : std::nullopt;
    return way ? way : FindWay(from, goal, Fixed);
}

} // namespace

Vec2 Game::CellCenter(glm::ivec2 cell) {
    return Vec2(cell.x, Director().pMapLoader->GetMapYnum() - 1 - cell.y) + 0.5f;
}

glm::ivec2 Game::LeaderCell() {
    const glm::ivec2 corner = Director().pParty->GetLeaderPosition();
    return {corner.x, Director().pMapLoader->GetMapYnum() - 1 - corner.y};
}

bool Game::HasControl() {
    const Hero* leader = Director().pParty->GetLeader();
    return !Director().isPause() && leader && leader->IsAlive();
}

Game::Walked Game::WalkTo(glm::ivec2 cell, float seconds) {
    return Walk(Goal::At(CellCenter(cell), true), {}, seconds);
}

Game::Walked Game::Walk(const Goal& goal, const std::function<bool()>& stop, float seconds) {
    const double deadline = Time::Now() + seconds;
    ArrowKeys keys;
    std::optional<Way> way;
    for (int heldUp = 0; HasControl() && !(stop && stop());) {
        if (!way || heldUp % PatienceFrames == PatienceFrames - 1)
            way = planWay(goal, heldUp > 0);
        if (!way || Time::Now() > deadline)
            return Walked::Unreachable;

        const Vec2 before = Leader().GetCenterPos();
        const float tolerance = Leader().pWalkSpeed * Time::Delta() * Tolerance;
        Vec2 rest = way->front() - before;
        rest *= Vec2(std::abs(rest.x) > tolerance, std::abs(rest.y) > tolerance);
        if (rest == Vec2{}) {
            way->pop_front();
            if (way->empty())
                return Walked::Arrived;
            continue;
        }

        // Getting in line comes first, unless that is what has been failing.
        keys.Towards(rest, rest.x != 0 && rest.y != 0 && heldUp / 10 % 2 == 0);
        Step();
        heldUp = HasControl() && Leader().GetCenterPos() == before ? heldUp + 1 : 0;
    }
    return Walked::Interrupted;
}

} // namespace Deepcall::Testing
