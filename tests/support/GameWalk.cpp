#include "support/Game.hpp"

#include "core/Layers.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Time.hpp"
#include "world/map/MapLoader.hpp"

#include <deque>
#include <map>

namespace Deepcall::Testing {
namespace {

/// A little larger than a hero, who never stops exactly on a point.
constexpr Vec2 BodySize{0.8f, 0.7f};
/// The feet go this far below the middle of a cell, which puts the body in the middle.
constexpr Vec2 FeetOffset{0, -0.22f};
constexpr int MapLimit = 200;
/// Held up for this long, the walker looks for another way.
constexpr int PatienceFrames = 90;

using Cell = std::pair<int, int>;

Cell keyOf(glm::ivec2 cell) {
    return {cell.x, cell.y};
}

/// The cells after `from`, up to `to`; none when there is no way.
std::optional<std::deque<glm::ivec2>> findWay(glm::ivec2 from, glm::ivec2 to, LayerMask obstacles) {
    const auto isFree = [&](glm::ivec2 cell, glm::ivec2 previous) {
        const Vec2 middle = Game::CellCenter(cell);
        const Vec2 halfway = (middle + Game::CellCenter(previous)) / 2.0f;
        return std::min(cell.x, cell.y) >= 0 && std::max(cell.x, cell.y) < MapLimit &&
               !Physics::OverlapBox(middle, BodySize, obstacles | (cell == to ? 0 : Mask::Trigger)) &&
               !Physics::OverlapBox(halfway, BodySize, obstacles);
    };

    std::map<Cell, glm::ivec2> cameFrom{{keyOf(from), from}};
    for (std::deque<glm::ivec2> open{from}; !open.empty() && !cameFrom.contains(keyOf(to)); open.pop_front())
        for (const glm::ivec2& step : {glm::ivec2{0, 1}, {0, -1}, {1, 0}, {-1, 0}})
            if (const glm::ivec2 next = open.front() + step;
                !cameFrom.contains(keyOf(next)) && isFree(next, open.front())) {
                cameFrom[keyOf(next)] = open.front();
                open.push_back(next);
            }
    if (!cameFrom.contains(keyOf(to)))
        return std::nullopt;

    std::deque<glm::ivec2> way;
    for (glm::ivec2 cell = to; cell != from; cell = cameFrom[keyOf(cell)])
        way.push_front(cell);
    return way;
}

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

Vec2 leaderPosition() {
    return Game::Director().pParty->GetLeaderPosition();
}

} // namespace

Vec2 Game::CellCenter(glm::ivec2 cell) {
    return Vec2(cell.x, Director().pMapLoader->GetMapYnum() - 1 - cell.y) + 0.5f;
}

glm::ivec2 Game::LeaderCell() {
    const glm::ivec2 corner = leaderPosition();
    return {corner.x, Director().pMapLoader->GetMapYnum() - 1 - corner.y};
}

Game::Walked Game::WalkTo(glm::ivec2 cell, float seconds) {
    const double deadline = Time::Now() + seconds;
    ArrowKeys keys;
    std::deque<glm::ivec2> way;
    float tolerance = 0.05f;
    int heldUp = 0;
    while (!Director().isPause() && Director().pParty->GetLeader()) {
        if (way.empty() || heldUp % PatienceFrames == PatienceFrames - 1) {
            constexpr LayerMask Fixed = Mask::Wall | Mask::Solid;
            auto found = heldUp > 0 ? findWay(LeaderCell(), cell, Fixed | Mask::Enemy) : std::nullopt;
            if (!found)
                found = findWay(LeaderCell(), cell, Fixed);
            if (!found)
                return Walked::Unreachable;
            way = std::move(*found);
            if (way.empty())
                way.push_back(cell);
        }

        const Vec2 before = leaderPosition();
        Vec2 rest = CellCenter(way.front()) + FeetOffset - before;
        rest *= Vec2(std::abs(rest.x) > tolerance, std::abs(rest.y) > tolerance);
        if (rest == Vec2{}) {
            way.pop_front();
            if (way.empty())
                return Walked::Arrived;
            continue;
        }
        if (Time::Now() > deadline)
            return Walked::Unreachable;

        // Getting in line comes first, unless that is what has been failing.
        keys.Towards(rest, rest.x != 0 && rest.y != 0 && heldUp / 10 % 2 == 0);
        Step();
        const float moved = Distance(before, leaderPosition());
        heldUp = moved > 0 ? 0 : heldUp + 1;
        if (moved > 0 && moved < 0.5f)
            tolerance = std::max(tolerance, moved * 0.55f);
    }
    return Walked::Interrupted;
}

} // namespace Deepcall::Testing
