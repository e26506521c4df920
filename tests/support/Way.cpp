/*
 * Searches best-first over a grid of half-unit points, stepping in four directions. `FindWay`
 * keeps one parent per node in `cameFrom`, pops the candidate with the lowest estimate, and hands
 * the parents to `wayBack` once `isMet` accepts a point. Parents must form a chain that ends at a
 * node which is its own parent.
 */
#include "support/Way.hpp"

#include "core/Layers.hpp"

#include <queue>

namespace Deepcall::Testing {
namespace {

constexpr float Stride = 0.5f;
/// A little larger than a hero, who never stops exactly on a point.
constexpr Vec2 BodySize{0.85f, 0.7f};
/// In strides; more than any map has.
constexpr int Side = 256;
/// Above 1 the search looks at fewer places, and settles for a slightly longer way.
constexpr float Haste = 1.3f;
constexpr int Unseen = -1;

// Rounds to the nearest stride and clamps to the grid: {1.2, 3} gives column 2, row 6, node 6 *
// 256 + 2 = 1538. A step off the grid lands on an edge node already seen.
int nodeAt(Vec2 point) {
    const auto strides = [](float length) { return std::clamp<int>(std::lround(length / Stride), 0, Side - 1); };
    return strides(point.y) * Side + strides(point.x);
}

Vec2 pointOf(int node) {
    return Vec2(node % Side, node / Side) * Stride;
}

// Leaves out the start's own point, unless the end is the start; then that point is the whole way.
Way wayBack(const std::vector<int>& came_from, int end) {
    Way way{pointOf(end)};
    for (int node = came_from[end]; came_from[node] != node; node = came_from[node])
        way.push_front(pointOf(node));
    return way;
}

struct Candidate {
    float estimate;
    float walked;
    int node;

    // Reversed, because `std::priority_queue` puts the greatest on top and the search wants the
    // lowest estimate.
    bool operator<(const Candidate& other) const { return estimate > other.estimate; }
};

} // namespace

Goal Goal::At(Vec2 point, bool takes_stairs) {
    return {point, [end = nodeAt(point)](Vec2 place) { return nodeAt(place) == end; }, takes_stairs};
}

std::optional<Way> FindWay(Vec2 from, const Goal& goal, LayerMask obstacles) {
    const auto isFree = [&](Vec2 point) {
        const bool mayBeOnStairs =
            (goal.takesStairs && Distance(point, goal.point) < 2 * Stride) ||
            (Distance(point, from) < 2 * Stride && Physics::OverlapBox(from, BodySize, Mask::Trigger));
        return !Physics::OverlapBox(point, BodySize, obstacles | (mayBeOnStairs ? 0 : Mask::Trigger));
    };

    std::vector<int> cameFrom(Side * Side, Unseen);
    std::priority_queue<Candidate> open;
    open.push({0, 0, nodeAt(from)});
    cameFrom[open.top().node] = open.top().node;
    while (!open.empty()) {
        const Candidate best = open.top();
        open.pop();
        const Vec2 here = pointOf(best.node);
        if (goal.isMet(here))
            return wayBack(cameFrom, best.node);
        for (const Vec2& step : {Vec2{0, Stride}, {0, -Stride}, {Stride, 0}, {-Stride, 0}}) {
            const int next = nodeAt(here + step);
            if (cameFrom[next] != Unseen)
                continue;
            // Marked before the test for obstacles, so a blocked point is tested only once.
            cameFrom[next] = best.node;
            const Vec2 rest = goal.point - pointOf(next);
            const float walked = best.walked + Stride;
            if (isFree(pointOf(next)))
                open.push({walked + Haste * (std::abs(rest.x) + std::abs(rest.y)), walked, next});
        }
    }
    return std::nullopt;
}

} // namespace Deepcall::Testing
