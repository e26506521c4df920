/*
 * Turns obstacle colliders into a grid of numbered nodes, where 0 is blocked and a higher label
 * names a connected region. `Scan` adopts the wanted size, blocks nodes, then labels regions.
 * Point and line tests read that result, so they reflect the last scan, not where colliders are
 * now.
 */
#include "engine/path/PathGrid.hpp"

#include "engine/physics/PhysicsWorld.hpp"

namespace Engine {
namespace {

/// The share of a node's width, round its middle, that must be free.
constexpr float ProbeSize = 0.8f;
/// Half a walker's width, in nodes.
constexpr float Clearance = 0.3f;

} // namespace

PathGrid* PathGrid::Main() {
    return Registry<PathGrid>::First();
}

void PathGrid::OnEnable() {
    Registry<PathGrid>::Add(*this);
}

void PathGrid::OnDisable() {
    Registry<PathGrid>::Remove(*this);
}

void PathGrid::SetDimensions(int width, int depth, float nodeSize) {
    // Held back until `Scan`, because node numbers depend on the width: changing `mWidth` alone
    // would misread the labels already stored.
    mWantedSize = {std::max(width, 0), std::max(depth, 0)};
    mWantedNodeSize = nodeSize;
}

void PathGrid::Scan() {
    mWidth = mWantedSize.x;
    mDepth = mWantedSize.y;
    mNodeSize = mWantedNodeSize;
    const Rect area = Rect::Around(pCenter, Vec2(mWantedSize) * mNodeSize);
    mOrigin = area.min;

    // The highest node number plus one. A grid of 3 by 2 has a stride of 5, so `nodeAt(3, 2)` is
    // 19 and 20 nodes are made, border included.
    mRegions.assign(static_cast<std::size_t>(nodeAt(mWidth, mDepth)) + 1, Blocked);
    mVisits.assign(mRegions.size(), {});
    // Opens the inner nodes and leaves the border blocked.
    for (int y = 0; y < mDepth; ++y)
        std::fill_n(mRegions.begin() + nodeAt(0, y), mWidth, Unlabelled);

    // A body's bounds pick the candidate nodes, then its real shape decides. The probe leaves a
    // tenth of a node free on each side, so a slight overlap does not block.
    for (const PhysicsWorld::Body* body : PerGame<PhysicsWorld>().Near(area, pObstacleMask)) {
        const glm::ivec2 first = cellAt(body->shape.bounds.min);
        const glm::ivec2 last = cellAt(body->shape.bounds.max);
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x)
                if (Shape::Box(Rect::Around(centerOf(nodeAt(x, y)), Vec2(ProbeSize * mNodeSize))).Overlaps(body->shape))
                    mRegions[static_cast<std::size_t>(nodeAt(x, y))] = Blocked;
    }
    labelRegions();
}

void PathGrid::labelRegions() {
    // Raised before its first use, so real regions start at 2 and never look unlabelled.
    Region region = Unlabelled;
    std::vector<Node> pending;
    const auto reach = [&](Node node) {
        if (regionOf(node) == Unlabelled) {
            // Labelled before it is pushed, so no node is pending twice.
            mRegions[static_cast<std::size_t>(node)] = region;
            pending.push_back(node);
        }
    };
    for (Node seed = 0; seed < static_cast<Node>(mRegions.size()); ++seed) {
        if (regionOf(seed) != Unlabelled)
            continue;
        ++region;
        for (reach(seed); !pending.empty();) {
            const Node node = pending.back();
            pending.pop_back();
            // Straight steps suffice: the search takes a diagonal only where both nodes beside it
            // are open.
            for (const int step : {1, -1, stride(), -stride()})
                reach(node + step);
        }
    }
}

glm::ivec2 PathGrid::cellAt(Vec2 point) const {
    const Vec2 cell = (point - mOrigin) / mNodeSize;
    const auto within = [](float value, int count) {
        // Tested before the cast, which would round -0.5 to cell 0. The upper limit also keeps
        // huge values within an int.
        return value >= 0 ? static_cast<int>(std::min(value, static_cast<float>(count))) : -1;
    };
    return {within(cell.x, mWidth), within(cell.y, mDepth)};
}

Vec2 PathGrid::centerOf(Node node) const {
    return mOrigin + (Vec2(node % stride(), node / stride()) - 0.5f) * mNodeSize;
}

bool PathGrid::IsOpen(Vec2 point) const {
    const glm::ivec2 cell = cellAt(point);
    return !mRegions.empty() && regionOf(nodeAt(cell.x, cell.y)) != Blocked;
}

bool PathGrid::IsLineClear(Vec2 from, Vec2 to) const {
    const float half = Clearance * mNodeSize;
    const float length = Distance(from, to);
    const Vec2 direction = Normalized(to - from);
    // A walker may start or end against a wall, so only its middle is tested near the two ends.
    for (int sample = 1; static_cast<float>(sample) * half < length; ++sample) {
        // With nodes of size 1 and a length of 2, samples fall every 0.3. Those at 0.6, 0.9 and
        // 1.2 test the full width, the others just the middle.
        const float along = static_cast<float>(sample) * half;
        const Vec2 point = from + direction * along;
        const float reach = std::min(along, length - along) < 2 * half ? 0 : half;
        for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
            if (!IsOpen(point + corner * reach))
                return false;
    }
    return true;
}

} // namespace Engine
