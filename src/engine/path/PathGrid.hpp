#pragma once

#include "engine/physics/Collider.hpp"

#include <optional>

namespace Engine {

/// The walkable ground as a grid of square nodes, and the search for ways across it.
class PathGrid : public Component {
public:
    /// The running grid, or none.
    static PathGrid* Main();

    /// The layers whose colliders block a node.
    LayerMask pObstacleMask = 0;
    Vec2 pCenter;

    /// Takes effect, like `pCenter`, with the next scan.
    void SetDimensions(int width, int depth, float nodeSize);
    void Scan();

    int Width() const { return mWidth; }
    int Depth() const { return mDepth; }
    bool IsOpen(Vec2 point) const;
    /// Whether a walker can go straight from one point to the other without brushing a blocked node.
    bool IsLineClear(Vec2 from, Vec2 to) const;

    /// The points to walk through, without `from` and never cutting a corner. A blocked end is left or reached by the
    /// nearest open node. The way ends exactly on `to`, unless that is out of reach: then as near as one can get.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Nodes are numbered row by row, with a blocked border all round so that a search needs no bounds test.
    using Node = int;
    /// Nodes of one region reach each other.
    using Region = int;
    static constexpr Region Blocked = 0;
    static constexpr Region Unlabelled = 1;

    struct Visit {
        std::uint32_t search = 0;
        int cost = 0;
        Node from = 0;
    };

    int stride() const { return mWidth + 2; }
    Node nodeAt(int x, int y) const { return (y + 1) * stride() + x + 1; }
    /// A point off the grid gives a cell of the border.
    glm::ivec2 cellAt(Vec2 point) const;
    Vec2 centerOf(Node node) const;
    Region regionOf(Node node) const { return mRegions[static_cast<std::size_t>(node)]; }
    void labelRegions();
    std::optional<Node> nearestOpen(Vec2 point, std::optional<Region> region) const;
    void search(Node start, Node goal);

    glm::ivec2 mWantedSize;
    float mWantedNodeSize = 1;
    int mWidth = 0;
    int mDepth = 0;
    float mNodeSize = 1;
    Vec2 mOrigin;
    std::vector<Region> mRegions;
    std::vector<Visit> mVisits;
    std::vector<std::uint64_t> mFrontier;
    std::uint32_t mSearch = 0;
};

} // namespace Engine
