/*
 * Finds a way over the scanned grid with A* and turns it into points to walk through. `FindPath`
 * moves both ends to open nodes of one region, runs `search`, then follows the `from` links in
 * `mVisits` back from the goal. Those links are valid only because the goal was reached in the
 * latest search.
 */
#include "engine/path/PathGrid.hpp"

#include <functional>
#include <limits>

namespace Engine {
namespace {

// The ratio approximates the square root of 2 in whole numbers.
constexpr int StraightCost = 10;
constexpr int DiagonalCost = 14;

/// A blocked end this near to the last open node, in nodes, is still walked to.
constexpr float NearEnough = 1.2f;

} // namespace

std::vector<Vec2> PathGrid::FindPath(Vec2 from, Vec2 to) {
    const std::optional<Node> start = nearestOpen(from, std::nullopt);
    // With no open node at all, the way is a straight line to the destination.
    if (!start)
        return {to};
    const Node goal = nearestOpen(to, regionOf(*start)).value_or(*start);
    search(*start, goal);

    // A point inside the goal node is at most about 0.71 nodes from its middle, so it passes.
    const bool reachable = Distance(centerOf(goal), to) <= NearEnough * mNodeSize;
    std::vector<Vec2> path{reachable ? to : centerOf(goal)};
    if (reachable && !IsOpen(to) && goal != *start)
        path.push_back(centerOf(goal));
    const auto before = [this](Node node) { return mVisits[static_cast<std::size_t>(node)].from; };
    // Built from the end backwards. The start links to itself, so the loop also ends at once when
    // both ends share a node.
    for (Node node = before(goal); node != *start; node = before(node))
        path.push_back(centerOf(node));
    // The start's middle is a detour, taken only if the first point cannot be walked to directly.
    if (goal != *start && !IsLineClear(from, path.back()))
        path.push_back(centerOf(*start));
    std::ranges::reverse(path);
    return path;
}

std::optional<PathGrid::Node> PathGrid::nearestOpen(Vec2 point, std::optional<Region> region) const {
    const glm::ivec2 middle = cellAt(point);
    std::optional<Node> nearest;
    float least = std::numeric_limits<float>::infinity();
    const auto consider = [&](int x, int y) {
        if (x < 0 || x >= mWidth || y < 0 || y >= mDepth)
            return;
        const Node node = nodeAt(x, y);
        if (regionOf(node) == Blocked || (region && regionOf(node) != *region))
            return;
        if (const float distance = Distance(centerOf(node), point); distance < least) {
            least = distance;
            nearest = node;
        }
    };

    consider(middle.x, middle.y);
    // Nodes of a ring lie at least `ring - 0.5` nodes away. With a node found at 1.2, ring 2
    // begins at 1.5 and the search stops; one found at 1.6 could still be beaten.
    for (int ring = 1; ring <= std::max(mWidth, mDepth) && (static_cast<float>(ring) - 0.5f) * mNodeSize < least;
         ++ring) {
        // Four sides of `2 * ring` cells, each leaving its last corner to the next side, so no
        // cell is considered twice.
        for (int i = -ring; i < ring; ++i) {
            consider(middle.x + i, middle.y - ring);
            consider(middle.x + ring, middle.y + i);
            consider(middle.x - i, middle.y + ring);
            consider(middle.x - ring, middle.y - i);
        }
    }
    return nearest;
}

// A*. The two ends lie in one region, so the goal is always found.
void PathGrid::search(Node start, Node goal) {
    const int row = stride();
    const auto estimate = [row, goal](Node node) {
        const auto [shorter, longer] =
            std::minmax({std::abs(node % row - goal % row), std::abs(node / row - goal / row)});
        // For 5 across and 2 along: 2 diagonals and 3 straight steps, 58. It never exceeds the
        // true cost, so the goal is final once popped.
        return shorter * DiagonalCost + (longer - shorter) * StraightCost;
    };
    const auto isOpen = [this](Node node) { return regionOf(node) != Blocked; };
    const auto reach = [&](Node node, Node from, int cost) {
        Visit& visit = mVisits[static_cast<std::size_t>(node)];
        // An entry from an earlier search counts as unvisited, which saves clearing `mVisits`.
        if (visit.search == mSearch && visit.cost <= cost)
            return;
        visit = {mSearch, cost, from};
        // The estimated total above the node's number, so that plain integers order the frontier.
        mFrontier.push_back(static_cast<std::uint64_t>(cost + estimate(node)) << 32U |
                            static_cast<std::uint32_t>(node));
        // `greater` puts the smallest total on top; equal totals go by node number.
        std::ranges::push_heap(mFrontier, std::greater());
    };

    ++mSearch;
    mFrontier.clear();
    reach(start, start, 0);
    while (!mFrontier.empty()) {
        std::ranges::pop_heap(mFrontier, std::greater());
        const auto node = static_cast<Node>(mFrontier.back() & std::numeric_limits<std::uint32_t>::max());
        mFrontier.pop_back();
        if (node == goal)
            return;
        // A node may be queued again at a lower cost. The outdated entry then reads the lower cost
        // here and improves nothing.
        const int cost = mVisits[static_cast<std::size_t>(node)].cost;
        for (const int step : {1, -1, row, -row})
            if (isOpen(node + step))
                reach(node + step, node, cost + StraightCost);
        for (const int across : {1, -1})
            for (const int along : {row, -row})
                if (isOpen(node + across) && isOpen(node + along) && isOpen(node + across + along))
                    reach(node + across + along, node, cost + DiagonalCost);
    }
}

} // namespace Engine
